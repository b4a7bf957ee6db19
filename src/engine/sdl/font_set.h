#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text_metrics.h"
#include "platform/log.h"

typedef struct _TTF_Font TTF_Font;

namespace lootline::engine {

// The game's typeface at every pixel size asked for, opened once per size and style from the
// file read once per style. Owns SDL_ttf for its lifetime. Without a font file, text is not drawn and one
// error is logged.
class FontSet final : public TextMetrics {
public:
    // The bundled font when present, else the system's DejaVu Sans.
    FontSet(std::string fontsDir, Log& log);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font at `pixelSize`, or null when the typeface cannot be had.
    TTF_Font* Get(int pixelSize, bool bold);

    float Width(TTF_Font* font, std::string_view text) const;
    int LineHeight(TTF_Font* font) const;
    float Width(std::string_view text, int pixelSize, bool bold) override {
        return Width(Get(pixelSize, bold), text);
    }
    int LineHeight(int pixelSize, bool bold) override { return LineHeight(Get(pixelSize, bold)); }

private:
    std::string PathOf(bool bold) const;
    // The typeface file's bytes, read the first time; empty when it cannot be read.
    const std::string& FileOf(bool bold);

    std::string fontsDir_;
    Log& log_;
    // Regular and bold. The fonts read from these, so they live as long as the fonts.
    std::array<std::optional<std::string>, 2> files_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool warned_ = false;
};

}  // namespace lootline::engine
