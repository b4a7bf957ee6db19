#include "case_opening/scroll_script.h"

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

// The pointer: a ray from below the strip, straight up across it at world x = 0.
constexpr Vec2 kPointerOrigin{0, -1};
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
    const float dt = platform().time.DeltaTime();
    gameObject().Translate({scrollSpeed * dt, 0});
    scrollSpeed = MoveTowards(scrollSpeed, 0, velocity * dt);

    const auto hit = platform().physics.Raycast(kPointerOrigin, kPointerDirection);
    if (!hit) {
        // Stopped between two items: nudge on until one is under the pointer at rest.
        if (scrollSpeed == 0) scrollSpeed = MoveTowards(0, kCreepSpeed, velocity * dt);
        return;
    }
    Object& item = hit->object();
    if (scrollSpeed == 0) {
        Stop(draw, item);
    } else if (!wasPlayed) {
        Tick(item);
    }
    // A new item ticks from the next frame it is still under the pointer.
    if (Index != item.name()) wasPlayed = false;
}

void ScrollScript::OnDisable() {
    DestroyChildren(platform().scene, gameObject());
    DrawSpeed();
    wasPlayed = false;
    wasPlayedDrop = false;
    Index.clear();
    gameObject().rect().anchoredPosition = kStripStart;
}

void ScrollScript::DrawSpeed() {
    scrollSpeed = platform().random.RealRange(-14, -17);
    velocity = platform().random.RealRange(2.4f, 2.8f);
}

void ScrollScript::Stop(OpenCase& draw, Object& item) {
    draw.Win(item);
    if (wasPlayedDrop) return;
    Play(RareTag(item.tag()) ? kRareStop : kStop);
    wasPlayedDrop = true;
}

void ScrollScript::Tick(const Object& item) {
    Play(kTick);
    const ItemsParanetrs& entry = FindCatalogue(platform()).At(ComponentOn<Drop>(item).idItems);
    if (const Color* color = PointerColorOf(entry.color)) {
        for (std::size_t i = 0; i < 2; ++i) Required(arrow.at(i), "ScrollScript.arrow").color = *color;
    }
    Index = item.name();
    wasPlayed = true;
}

void ScrollScript::Play(std::size_t clip) {
    // A scene error, logged, rather than a crash of the whole game.
    if (!_as) throw SceneError("'" + gameObject().name() + "' carries no AudioSource");
    _as->PlayOneShot(ac.at(clip));
}

}  // namespace lootline
