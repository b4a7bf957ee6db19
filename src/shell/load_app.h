#pragma once

#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "shell/tips.h"

namespace lootline {

// The loading screen. Its bar fills with time alone, so the bar's range is how long it stays;
// meanwhile the loading word's dots cycle and a random tip changes every two seconds. When
// the bar is full it plays the sound on "Settings" and removes itself.
class LoadApp : public Component {
public:
    static constexpr std::string_view kTypeName = "LoadApp";
    template <class D>
    static void Describe(D& d) {
        d.Field("tips", &LoadApp::tips)
            .Field("tipsText", &LoadApp::tipsText)
            .Field("progrexSlider", &LoadApp::progrexSlider)
            .Field("loadText", &LoadApp::loadText);
    }

    std::vector<Tips> tips;
    ComponentRef<Text> tipsText;
    ComponentRef<Slider> progrexSlider;
    ComponentRef<Text> loadText;

    // Run-time: seconds since the last dot step and since the last tip change.
    float timerLoad = 0;
    float timerTips = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowRandomTip(bool russian);
    void Finish();

    bool noTipsReported_ = false;
};

}  // namespace lootline
