/*
 * Shows short messages that fade by age. Show stores each line in both languages and resets the
 * clock, Update advances it and dims or hides the toast, and Render rebuilds the text, also after
 * a language change.
 */
#include "shell/toast.h"

#include <algorithm>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/frame_time.h"
#include "platform/platform.h"

namespace lootline {

void Toast::Awake() {
    textColor_ = Required(text, "Toast.text").color;
    if (const Image* backdrop = GetComponent<Image>()) backdropColor_ = backdrop->color;
}

void Toast::Update() {
    age_ += platform().time.DeltaTime();
    if (age_ < showSeconds) return;
    // With 1.6 seconds shown and 0.5 of fading, an age of 1.85 gives an alpha of one half. A fade
    // time of zero hides at once and avoids the division.
    const float alpha = fadeSeconds > 0 ? 1 - (age_ - showSeconds) / fadeSeconds : 0;
    if (alpha > 0) return Fade(alpha);
    lines_.clear();
    Render();
    gameObject().SetActive(false);
}

// A line already shown moves to the end instead of showing twice.
void Toast::Show(std::string_view russian, std::string_view english) {
    std::erase_if(lines_,
                  [&](const Line& line) { return line.english == english && line.russian == russian; });
    lines_.push_back({std::string(russian), std::string(english)});
    while (lines_.size() > static_cast<std::size_t>(std::max(maxLines, 1))) lines_.erase(lines_.begin());
    age_ = 0;
    gameObject().SetActive(true);
    // Undoes a fade that was already under way.
    Fade(1);
    Render();
}

void Toast::Render() {
    std::string joined;
    for (const Line& line : lines_) {
        if (!joined.empty()) joined += '\n';
        joined += ByLanguage(platform().prefs, line.russian, line.english);
    }
    Required(text, "Toast.text").text = std::move(joined);
}

// Scales the colours saved by Awake, not the current ones, which would grow fainter with every
// frame.
void Toast::Fade(float alpha) {
    Color faded = textColor_;
    faded.a *= alpha;
    Required(text, "Toast.text").color = faded;
    if (Image* backdrop = GetComponent<Image>()) {
        Color backdropFaded = backdropColor_;
        backdropFaded.a *= alpha;
        backdrop->color = backdropFaded;
    }
}

}  // namespace lootline
