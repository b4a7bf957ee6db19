/*
 * Carries out the script steps about adverts and opened addresses by casting the world's services
 * to their recording kinds and asking those. With any other service the cast gives null, and the
 * step ends in a ScriptFailure.
 */
#include "engine/runner/service_steps.h"

#include <cstdint>

#include "engine/headless/recording_ad_service.h"
#include "engine/headless/recording_url_opener.h"
#include "engine/runner/script_host.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

// Shared by both advert steps, so they refuse an unsuitable backend with the same words. The
// reference belongs to the world's services.
RecordingAdService& RecordedAdverts(World& world) {
    auto* ads = dynamic_cast<RecordingAdService*>(world.services().ads.get());
    if (!ads) throw ScriptFailure("this backend shows its adverts on screen; tap or wait as a player would");
    return *ads;
}

}  // namespace

void AnswerAdvert(World& world, const AdvertStep& step) {
    if (!RecordedAdverts(world).Answer(step.result)) throw ScriptFailure("no rewarded video is pending");
}

void CheckAdverts(World& world, const ExpectAdvertsStep& step) {
    const std::int64_t count = RecordedAdverts(world).Requests(step.placement);
    if (count != step.count)
        throw ServiceMismatch("expected " + std::to_string(step.count) + ", found " + std::to_string(count));
}

void CheckOpened(World& world, const ExpectOpenedStep& step) {
    auto* urls = dynamic_cast<RecordingUrlOpener*>(world.services().urls.get());
    if (!urls) throw ScriptFailure("this backend opens addresses in the browser and keeps no record of them");
    // The empty list is tested first because back() on it is undefined.
    const std::string last = urls->opened().empty() ? "" : urls->opened().back();
    if (last != step.url) throw ServiceMismatch("expected " + Quote(step.url) + ", found " + Quote(last));
}

}  // namespace lootline::engine
