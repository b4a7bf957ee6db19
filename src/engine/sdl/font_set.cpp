#include "engine/sdl/font_set.h"

#include <SDL_ttf.h>
#include <filesystem>

namespace lootline::engine {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

}  // namespace

FontSet::FontSet(std::string fontsDir, Log& log) : fontsDir_(std::move(fontsDir)), log_(log) {
    if (TTF_Init() != 0)
        log_.Error(std::string("cannot start SDL_ttf, text will not show: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (TTF_WasInit()) TTF_Quit();
}

std::string FontSet::PathOf(bool bold) const {
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::filesystem::path bundled = std::filesystem::path(fontsDir_) / file;
    if (std::filesystem::exists(bundled)) return bundled.string();
    return std::string(kSystemFonts) + "/" + file;
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
    const auto key = std::make_pair(std::max(pixelSize, 1), bold);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string path = PathOf(bold);
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(path.c_str(), key.first) : nullptr;
    if (!font && !warned_) {
        warned_ = true;
        log_.Error("cannot open the font " + path + ", text will not show: " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

float FontSet::Width(TTF_Font* font, std::string_view text) const {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return static_cast<float>(w);
}

int FontSet::LineHeight(TTF_Font* font) const { return font ? TTF_FontLineSkip(font) : 0; }

}  // namespace lootline::engine
