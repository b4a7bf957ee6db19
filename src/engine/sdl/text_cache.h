#pragma once

#include <memory>
#include <unordered_map>

#include "engine/sdl/font_set.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/ui/draw_list.h"

namespace lootline::engine {

// A label laid out and rendered in white at the window's pixel size; drawing tints it.
struct TextTexture {
    TexturePtr texture;  // null for a text with nothing to show
    SurfacePtr pixels;   // the texture's pixels (ARGB8888), for the software renderer's own blits
    int width = 0;       // pixels
    int height = 0;
    int pixelSize = 0;  // the font size chosen, after best fit
    int lineHeight = 0;
};

// One texture per label (per text component or input field), kept while its text, size,
// style and box stay the same, and rebuilt only when one of them changes or the window's
// scale does.
class TextCache {
public:
    // `keepPixels`: keep each texture's pixels in reach, for the software renderer's own blits.
    TextCache(SDL_Renderer* renderer, FontSet& fonts, bool keepPixels);

    // The texture for a text command at `scale` pixels per canvas unit, in a box of
    // `boxPixels` (the label's rectangle at that scale, before its own scaling).
    const TextTexture& Get(const DrawCommand& command, float scale, Vec2 boxPixels);
    // The width in pixels of the first `bytes` of the command's text at the texture's size.
    float Advance(const DrawCommand& command, const TextTexture& built, std::size_t bytes);

    // Forgets the textures of labels that no longer exist; call now and then.
    void Sweep();
    // How many textures have been built so far.
    long builds() const { return builds_; }

private:
    struct Key {
        TextRun run;
        float scale = 0;
        int boxWidth = 0;
        int boxHeight = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        LifeToken life;
        Key key;
        TextTexture built;
    };

    TextTexture Build(const Key& key);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    bool keepPixels_;
    std::unordered_map<const Component*, Entry> entries_;
    long builds_ = 0;
};

}  // namespace lootline::engine
