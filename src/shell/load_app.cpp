#include "shell/load_app.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/audio.h"
#include "platform/frame_time.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "player_data/language.h"

namespace lootline {
namespace {

constexpr float kDotStep = 0.25f;
constexpr float kTipChange = 2;

// The loading word after one dot step. The Russian word only cycles through its own three
// forms and leaves any other text alone; the English one falls back to one dot from anything.
std::string NextDots(bool russian, const std::string& text) {
    if (russian) {
        if (text == "загрузка.") return "загрузка..";
        if (text == "загрузка..") return "загрузка...";
        if (text == "загрузка...") return "загрузка.";
        return text;
    }
    if (text == "Load.") return "Load..";
    if (text == "Load..") return "Load...";
    return "Load.";
}

}  // namespace

// Settled at creation rather than at start, and the scene puts the loader first, so that on a
// first run every text is chosen in the settled language.
void LoadApp::Awake() { StoreFirstRunLanguage(platform()); }

void LoadApp::Start() { ShowRandomTip(IsRussian(platform().prefs)); }

// NOTE: the bar moves before the steps and the end is tested after them, so the frame that
// fills the bar still shows its dot step and tip change.
void LoadApp::Update() {
    const float dt = platform().time.DeltaTime();
    timerLoad += dt;
    timerTips += dt;
    Slider& bar = Required(progrexSlider, "progrexSlider");
    bar.value += dt;
    const bool russian = IsRussian(platform().prefs);
    // The timers go back to 0 rather than down by the step, so a long frame makes one step.
    if (timerLoad > kDotStep) {
        Text& word = Required(loadText, "loadText");
        word.text = NextDots(russian, word.text);
        timerLoad = 0;
    }
    if (timerTips > kTipChange) {
        ShowRandomTip(russian);
        timerTips = 0;
    }
    if (bar.value >= bar.maxValue) Finish();
}

// Without tips the label keeps what the scene gave it; the loading screen still runs and ends.
void LoadApp::ShowRandomTip(bool russian) {
    if (tips.empty()) {
        if (!noTipsReported_)
            platform().log.Error("LoadApp on '" + gameObject().name() +
                                 "' has no tips; the tip stays as it is");
        noTipsReported_ = true;
        return;
    }
    const auto index = platform().random.IntRange(0, static_cast<std::int32_t>(tips.size()));
    const Tips& tip = tips[static_cast<std::size_t>(index)];
    Required(tipsText, "tipsText").text = russian ? tip.tipsText : tip.tipsTextEN;
}

// A loader whose end sound is missing still goes: a silent end is better than a loading
// screen that never leaves.
void LoadApp::Finish() {
    Object* settings = platform().scene.Find(well_known::kSettings);
    if (AudioSource* sound = settings ? settings->GetComponent<AudioSource>() : nullptr)
        sound->Play();
    else
        platform().log.Error("LoadApp on '" + gameObject().name() +
                             "': no sound source on \"Settings\" to play at the end of loading");
    platform().scene.Destroy(gameObject());
}

}  // namespace lootline
