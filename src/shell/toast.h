#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_common/follows_language.h"
#include "game_common/toast_board.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace lootline {

// The toast: a few lines that confirm what the player just did, over every page, taking no
// taps. Each new line restarts the clock; after `showSeconds` the toast fades out over
// `fadeSeconds` and hides.
class Toast : public Component, public ToastBoard, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "Toast";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &Toast::text)
            .Field("showSeconds", &Toast::showSeconds)
            .Field("fadeSeconds", &Toast::fadeSeconds)
            .Field("maxLines", &Toast::maxLines);
    }

    ComponentRef<Text> text;
    float showSeconds = 1.6f;
    float fadeSeconds = 0.5f;
    std::int32_t maxLines = 3;

    void Awake() override;
    void Update() override;

    void Show(std::string_view russian, std::string_view english) override;
    void LanguageChanged() override { Render(); }

private:
    struct Line {
        std::string russian;
        std::string english;
    };

    void Render();
    void Fade(float alpha);

    std::vector<Line> lines_;
    float age_ = 0;
    // The colours the scene gives, at full strength.
    Color textColor_{};
    Color backdropColor_{};
};

}  // namespace lootline
