#include "case_opening/scroll_script.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "case_opening/open_case.h"
#include "game_common/children.h"
#include "game_common/experience.h"
#include "game_common/money.h"
#include "game_common/move_towards.h"
#include "game_common/palette.h"
#include "game_common/scene_lookup.h"
#include "platform/frame_time.h"
#include "platform/physics.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "player_data/drop.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// The pointer: a ray straight up across the strip at world x = 0, from a world unit below the
// row's middle line, wherever the page has scrolled the row to.
constexpr float kPointerX = 0;
constexpr float kPointerBelowRow = 1;
constexpr Vec2 kPointerDirection{0, 1};
// Where every draw but the game's first starts its travel; the scene lays the row out so that
// its first items lie under the pointer there.
constexpr Vec2 kStripStart{7505.8f, 0};
// The speed a strip stopped between two items creeps on toward, never beyond.
constexpr float kCreepSpeed = -5;

enum Clip : std::size_t { kTick = 0, kStop = 1, kRareStop = 2 };

// None for a rarity outside the five: the pointer keeps its colour.
const Color* PointerColorOf(ItemsParanetrs::ComponentType rarity) {
    // The rarities count from 1, the most common, in the table's order.
    const auto index = static_cast<std::int32_t>(rarity) - 1;
    return index >= 0 && index < std::ssize(kRarityColors) ? &kRarityColors[index] : nullptr;
}

bool RareTag(const std::string& tag) { return tag == "Red" || tag == "Yellow"; }

}  // namespace

void ScrollScript::Start() {
    _as = GetComponent<AudioSource>();
    DrawSpeed();
}

// Shown only for a paid draw, before its items exist, so every opening counts once.
void ScrollScript::OnEnable() {
    PreferenceStore& prefs = platform().prefs;
    // An absent count reads 0, so the first opening stores 1.
    prefs.SetInt("OpenCaseInt", SaturateToInt32(std::int64_t{prefs.GetInt("OpenCaseInt")} + 1));
    AwardExperience(platform());
}

void ScrollScript::Update() {
    auto& draw = ComponentOn<OpenCase>(Required(panelOpenCase, "ScrollScript.panelOpenCase"));
    if (!draw.open) return;
    // NOTE: the first step is always a frame's own: the strip's row is laid out at the end of the
    // frame that filled it, and a step before that would cast its rays at items not yet in place.
    if (!skipping_ && turnedFrames_ > 0 && (skipAsked_ || platform().prefs.GetInt("OpenQuickly") == 1))
        return RunToRest(draw);
    if (!skipping_) ++turnedFrames_;
    if (settling_) return Settle(draw);
    const float dt = platform().time.DeltaTime();
    gameObject().Translate({scrollSpeed * dt, 0});
    scrollSpeed = MoveTowards(scrollSpeed, 0, velocity * dt);

    const Vec2 origin{kPointerX, gameObject().worldPosition().y - kPointerBelowRow};
    const auto hit = platform().physics.Raycast(origin, kPointerDirection);
    if (!hit) {
        // Stopped between two items: nudge on until one is under the pointer at rest.
        if (scrollSpeed == 0) scrollSpeed = MoveTowards(0, kCreepSpeed, velocity * dt);
        return;
    }
    Object& item = hit->object();
    if (scrollSpeed == 0) {
        // Won here, once: the ease only brings this item to the middle of the pointer.
        settling_ = item.ref();
        settleDistance_ = kPointerX - item.worldPosition().x;
        ColorPointer(item);
        Settle(draw);
    } else if (!wasPlayed) {
        Tick(item);
    }
    // A new item ticks from the next frame it is still under the pointer.
    if (Index != item.name()) wasPlayed = false;
}

void ScrollScript::Skip() {
    auto& draw = ComponentOn<OpenCase>(Required(panelOpenCase, "ScrollScript.panelOpenCase"));
    if (skipping_ || !draw.open) return;
    skipAsked_ = true;
    if (turnedFrames_ > 0) RunToRest(draw);
}

void ScrollScript::RunToRest(OpenCase& draw) {
    skipping_ = true;
    // A minute of frames bounds it: a strip stops within seconds.
    constexpr int kMostSteps = 60 * 60;
    try {
        for (int step = 0; step < kMostSteps && draw.open; ++step) Update();
    } catch (...) {
        skipping_ = false;
        throw;
    }
    skipping_ = false;
}

void ScrollScript::OnDisable() {
    DestroyChildren(platform().scene, gameObject());
    DrawSpeed();
    wasPlayed = false;
    wasPlayedDrop = false;
    skipAsked_ = false;
    turnedFrames_ = 0;
    Index.clear();
    settling_ = {};
    settled_ = 0;
    settleDistance_ = 0;
    settleTime_ = 0;
    gameObject().rect().anchoredPosition = kStripStart;
}

void ScrollScript::DrawSpeed() {
    scrollSpeed = platform().random.RealRange(-14, -17);
    velocity = platform().random.RealRange(2.4f, 2.8f);
}

// Eased in and out, so the strip neither jumps at rest nor lands with a jolt.
void ScrollScript::Settle(OpenCase& draw) {
    settleTime_ += platform().time.DeltaTime();
    const float t = std::min(settleTime_ / kSettleSeconds, 1.0f);
    const float eased = t * t * (3 - 2 * t);
    gameObject().Translate({settleDistance_ * eased - settled_, 0});
    settled_ = settleDistance_ * eased;
    if (t < 1) return;
    Object& item = Required(settling_, "the won strip item");
    Stop(draw, item);
}

void ScrollScript::Stop(OpenCase& draw, Object& item) {
    draw.Win(item);
    if (wasPlayedDrop) return;
    Play(RareTag(item.tag()) ? kRareStop : kStop);
    wasPlayedDrop = true;
}

void ScrollScript::Tick(const Object& item) {
    if (!skipping_) Play(kTick);
    ColorPointer(item);
    Index = item.name();
    wasPlayed = true;
}

void ScrollScript::ColorPointer(const Object& item) {
    const ItemsParanetrs& entry = FindCatalogue(platform()).At(ComponentOn<Drop>(item).idItems);
    if (const Color* color = PointerColorOf(entry.color)) {
        for (std::size_t i = 0; i < 2; ++i) Required(arrow.at(i), "ScrollScript.arrow").color = *color;
    }
}

void ScrollScript::Play(std::size_t clip) {
    // A scene error, logged, rather than a crash of the whole game.
    if (!_as) throw SceneError("'" + gameObject().name() + "' carries no AudioSource");
    _as->PlayOneShot(ac.at(clip));
}

}  // namespace lootline
