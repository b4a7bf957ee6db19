/*
 * Opens and caches fonts by pixel size and weight from file bytes held in memory. Get looks in
 * fonts_, then has FileOf read the file on first use, from the path PathOf picks. Open fonts keep
 * reading those bytes, so files_ must stay unchanged until the destructor has closed them. A
 * failure yields a null font, which Width and LineHeight measure as 0.
 */
#include "engine/sdl/font_set.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <fstream>

namespace lootline::engine {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

}  // namespace

FontSet::FontSet(std::string fontsDir, Log& log) : fontsDir_(std::move(fontsDir)), log_(log) {
    if (TTF_Init() != 0)
        log_.Error(std::string("cannot start SDL_ttf, text will not show: ") + TTF_GetError());
}

FontSet::~FontSet() {
    // Fonts are closed before TTF_Quit, which must not run while they are open.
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

const std::string& FontSet::FileOf(bool bold) {
    std::optional<std::string>& file = files_[bold ? 1 : 0];
    if (!file) {
        std::ifstream in(PathOf(bold), std::ios::binary | std::ios::ate);
        // Opening at the end makes tellg the file's size. An unreadable file is stored as an empty
        // string, so it is not tried again.
        file.emplace(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
        if (!in.seekg(0).read(file->data(), static_cast<std::streamsize>(file->size()))) file->clear();
    }
    return *file;
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
    const auto key = std::make_pair(std::max(pixelSize, 1), bold);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Every size opens the same bytes, read once: the fonts of a first frame do not each read
    // the file anew.
    const std::string& file = FileOf(bold);
    TTF_Font* font = nullptr;
    // The 1 lets SDL_ttf close the stream along with the font; the bytes remain ours.
    if (TTF_WasInit() && !file.empty())
        font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, key.first);
    if (!font && !warned_) {
        warned_ = true;
        log_.Error("cannot open the font " + PathOf(bold) + ", text will not show: " +
                   (file.empty() ? std::string("the file cannot be read") : TTF_GetError()));
    }
    // Null is cached too, so a failed size is not reopened each frame.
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
