#include "engine/sdl/sdl_renderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/layout/canvas_geometry.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/scaled_sprites.h"
#include "engine/sdl/software_blit.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

// The canvas behind the scene, where no backdrop covers it.
constexpr Color kCanvasColor{24 / 255.0f, 24 / 255.0f, 28 / 255.0f, 1};
// Labels whose component is gone are forgotten this often, in frames.
constexpr long kSweepEvery = 300;
constexpr float kCaretWidth = 3;  // canvas units
constexpr Color kUntinted{1, 1, 1, 1};

int Nearest(float v) { return static_cast<int>(std::lround(v)); }

// A clip in canvas units as whole pixels, its edges at the nearest.
PixelBox ClipPixels(const Rect& clip, const CanvasView& view) {
    const Vec2 a = view.ToPixel({clip.x, clip.y + clip.height});
    const Vec2 b = view.ToPixel({clip.x + clip.width, clip.y});
    return {Nearest(a.x), Nearest(a.y), Nearest(b.x), Nearest(b.y)};
}

bool Contains(const PixelBox& outer, const PixelBox& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

TexturePtr MakeWhite(SDL_Renderer* renderer) {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw SdlError(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) throw SdlError(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<SdlWindow> window, const std::string& assetsDir, Log& log)
    : window_(std::move(window)),
      fonts_(std::make_unique<FontSet>(assetsDir + "/fonts", log)),
      texts_(std::make_unique<TextCache>(window_->renderer(), *fonts_, window_->DirectSurface() != nullptr)),
      sprites_(std::make_unique<SpriteCache>(window_->renderer(), SDL_GetWindowPixelFormat(window_->window()),
                                             window_->DirectSurface() != nullptr, assetsDir + "/sprites",
                                             log)),
      scaled_(std::make_unique<ScaledSprites>(window_->renderer(), window_->DirectSurface() != nullptr)),
      white_(MakeWhite(window_->renderer())) {}

// Textures go before the fonts and the window that made them.
SdlRenderer::~SdlRenderer() {
    white_.reset();
    scaled_.reset();
    sprites_.reset();
    texts_.reset();
    fonts_.reset();
}

long SdlRenderer::textBuilds() const { return texts_->builds(); }

std::vector<std::string> SdlRenderer::spritesRead() const { return sprites_->names(); }

CanvasView SdlRenderer::View(const World& world) const {
    return CanvasView(world.settings, window_->PixelSize(), window_->SafeArea(), window_->PixelsPerPoint().y);
}

void SdlRenderer::Render(World& world) {
    if (window_->Obscured()) {
        shown_.reset();
        return;
    }
    Refresh(world);
    // The window still shows a frame drawn from the same commands at the same size.
    if (shown_ && shown_->commands == frame_.commands && shown_->pixels == window_->PixelSize()) return;
    DrawRefreshed(world);
    Present();
}

void SdlRenderer::Draw(World& world) {
    Refresh(world);
    DrawRefreshed(world);
}

void SdlRenderer::DrawRefreshed(World& world) {
    SDL_Renderer* r = window_->renderer();
    const CanvasView view = View(world);
    SDL_RenderSetClipRect(r, nullptr);
    const Vec2 pixels = window_->PixelSize();
    clip_ = {};
    clipPixels_ = {0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    const Rect area = view.area();
    const PixelBox window{Nearest(area.x), Nearest(area.y), Nearest(area.x + area.width),
                          Nearest(area.y + area.height)};
    // What lies under the last picture that covers the canvas (the loading screen's backdrop
    // over every page) would be drawn over: the frame starts there, and of what comes before
    // it draws only what reaches beyond it, so that the pictures and labels wholly under it
    // are not even made until they show (nor, in the browser, downloaded before the first
    // frame).
    const std::vector<DrawCommand>& commands = frame_.commands;
    std::size_t first = commands.size();
    std::optional<PixelBox> cover;
    while (first > 0 && !(cover = Cover(commands[first - 1], view))) --first;
    if (first > 0) --first;
    if (!cover || !Contains(*cover, window)) {
        Fill(area.x, area.y, area.width, area.height, kCanvasColor);
        for (std::size_t i = 0; i < first; ++i) {
            if (!cover || !Contains(*cover, Reach(commands[i], view))) Execute(commands[i], view);
        }
    }
    for (std::size_t i = first; i < commands.size(); ++i) Execute(commands[i], view);
    SDL_RenderSetClipRect(r, nullptr);
    if (++frames_ % kSweepEvery == 0) {
        texts_->Sweep();
        scaled_->Sweep(frames_);
    }
    shown_ = Shown{frame_.commands, pixels};
}

DrawList& SdlRenderer::Refresh(World& world) {
    painter_.Paint(world, input_, frame_);
    return frame_;
}

void SdlRenderer::SetClip(const Rect& clip, const CanvasView& view) {
    if (clip == clip_) return;
    clip_ = clip;
    clipPixels_ = ClipPixels(clip, view);
    const SDL_Rect pixels{clipPixels_.x0, clipPixels_.y0, clipPixels_.x1 - clipPixels_.x0,
                          clipPixels_.y1 - clipPixels_.y0};
    SDL_RenderSetClipRect(window_->renderer(), &pixels);
}

std::optional<PixelBox> SdlRenderer::Cover(const DrawCommand& command, const CanvasView& view) {
    // SDL's own software drawing places pictures in a way of its own.
    if (command.kind != DrawCommand::Kind::Sprite || command.quad.rotation != 0 || command.preserveAspect ||
        Channel(command.color.a) != 255 || (window_->software() && !window_->DirectSurface()))
        return std::nullopt;
    const Vec2 size = command.quad.size * view.scale();
    const Vec2 center = view.ToPixel(command.quad.center);
    const Rect area = view.area();
    // Over the whole canvas, give or take a pixel: a backdrop, not a picture on a page.
    const float left = center.x - size.x / 2, top = center.y - size.y / 2;
    if (left > area.x + 1 || top > area.y + 1 || left + size.x < area.x + area.width - 1 ||
        top + size.y < area.y + area.height - 1)
        return std::nullopt;
    PixelBox drawn;
    if (window_->software()) {
        // Where Execute puts it: whole pixels from the corner, cut down.
        const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
        drawn = {x0, y0, x0 + static_cast<int>(size.x), y0 + static_cast<int>(size.y)};
    } else {
        // A graphics card fills the pixels whose centres it holds.
        const auto from = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
        drawn = {from(left), from(top), from(left + size.x), from(top + size.y)};
    }
    const PixelBox clip = ClipPixels(command.clip, view);
    // The picture last: a sprite that does not reach the edges is not loaded for the question.
    if (!sprites_->Get(command.sprite).opaque) return std::nullopt;
    return PixelBox{std::max(drawn.x0, clip.x0), std::max(drawn.y0, clip.y0), std::min(drawn.x1, clip.x1),
                    std::min(drawn.y1, clip.y1)};
}

PixelBox SdlRenderer::Reach(const DrawCommand& command, const CanvasView& view) {
    PixelBox box = ClipPixels(command.clip, view);
    // A label's lines may run past its box; a picture or a fill stays inside it.
    if (command.kind == DrawCommand::Kind::Text) return box;
    const PixelBox bounds = ClipPixels(command.quad.Bounds(), view);
    return {std::max(box.x0, bounds.x0 - 1), std::max(box.y0, bounds.y0 - 1), std::min(box.x1, bounds.x1 + 1),
            std::min(box.y1, bounds.y1 + 1)};
}

void SdlRenderer::Fill(float x, float y, float width, float height, const Color& color) {
    if (width <= 0 || height <= 0) return;
    SDL_Renderer* r = window_->renderer();
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_Surface* surface = window_->DirectSurface();
    if (surface && c.a == 255) {
        // The pixel centres inside the rectangle.
        software_blit::Fill(*surface, {Nearest(x), Nearest(y), Nearest(x + width), Nearest(y + height)},
                            clipPixels_, c.r, c.g, c.b);
        return;
    }
    if (surface && ownBlits_) {
        // Whole pixels from the corner, cut down, as SDL takes a blended fill.
        const auto cut = [](float v) { return static_cast<int>(v); };
        software_blit::FillBlended(*surface, {cut(x), cut(y), cut(x) + cut(width), cut(y) + cut(height)},
                                   clipPixels_, c);
        return;
    }
    const SDL_FRect rect{x, y, width, height};
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &rect);
}

bool SdlRenderer::BlitDirect(const SDL_Surface& pixels, const Color& color, bool blend, int x, int y) {
    SDL_Surface* surface = ownBlits_ ? window_->DirectSurface() : nullptr;
    if (!surface || !software_blit::Handles(pixels)) return false;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (!blend && plain) {
        software_blit::Copy(pixels, *surface, x, y, clipPixels_);
        return true;
    }
    if (!blend || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (plain)
        software_blit::Blend(pixels, *surface, x, y, clipPixels_);
    else
        software_blit::BlendTinted(pixels, *surface, x, y, clipPixels_, tint);
    return true;
}

void SdlRenderer::Blit(SDL_Texture* texture, const SDL_Surface* pixels, const Color& color, const Rect& dst,
                       float rotation, Vec2 pivot, bool opaque) {
    if (!texture) return;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Blending an opaque picture gives the picture, at several times the cost in software; a
    // turned one leaves transparent corners that must blend.
    const bool blend = !(opaque && tint.a == 255 && rotation == 0);
    // SDL places a picture at whole pixels, its corner and size cut down to them.
    if (pixels && rotation == 0 && static_cast<int>(dst.width) == pixels->w &&
        static_cast<int>(dst.height) == pixels->h &&
        BlitDirect(*pixels, color, blend, static_cast<int>(dst.x), static_cast<int>(dst.y)))
        return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_FRect to{dst.x, dst.y, dst.width, dst.height};
    if (rotation == 0) {
        SDL_RenderCopyF(window_->renderer(), texture, nullptr, &to);
    } else {
        // SDL turns clockwise on a y-down screen; the scene turns counter-clockwise.
        const SDL_FPoint center{pivot.x, pivot.y};
        SDL_RenderCopyExF(window_->renderer(), texture, nullptr, &to, -rotation, &center, SDL_FLIP_NONE);
    }
}

void SdlRenderer::Execute(const DrawCommand& command, const CanvasView& view) {
    SetClip(command.clip, view);
    if (command.kind == DrawCommand::Kind::Text) {
        DrawText(command, view);
        return;
    }
    Vec2 size = command.quad.size * view.scale();
    const Vec2 center = view.ToPixel(command.quad.center);
    if (command.kind == DrawCommand::Kind::Fill && command.quad.rotation == 0) {
        // A plain fill, far cheaper than stretching a texture in the software renderer.
        Fill(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y, command.color);
        return;
    }
    const SpriteCache::Loaded* sprite =
        command.kind == DrawCommand::Kind::Sprite ? &sprites_->Get(command.sprite) : nullptr;
    SDL_Texture* texture = sprite ? sprite->texture.get() : white_.get();
    if (command.preserveAspect && command.kind == DrawCommand::Kind::Sprite) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (w > 0 && h > 0) {
            const float fit = std::min(size.x / w, size.y / h);
            size = {w * fit, h * fit};
        }
    }
    Rect dst{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    if (sprite && window_->software() && command.quad.rotation == 0) {
        // The software renderer draws in whole pixels, its sizes cut down to them.
        const int w = static_cast<int>(dst.width), h = static_cast<int>(dst.height);
        int textureW = 0, textureH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
        const SDL_Color tint{Channel(command.color.r), Channel(command.color.g), Channel(command.color.b),
                             Channel(command.color.a)};
        const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        // An opaque sprite tinted at full alpha is kept tinted too, to be copied; one drawn
        // see-through at its own size is left to blend tinted, as a kept copy would round
        // otherwise.
        if (w != textureW || h != textureH || (!plain && (!sprite->opaque || tint.a == 255))) {
            if (const software_blit::Picture* ready = scaled_->Get(texture, w, h, tint, frames_)) {
                Blit(ready->texture.get(), ready->pixels.get(), kUntinted,
                     {dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)}, 0, {},
                     sprite->opaque && tint.a == 255);
                return;
            }
        }
    }
    Blit(texture, sprite ? sprite->pixels.get() : nullptr, command.color, dst, command.quad.rotation,
         size * 0.5f, !sprite || sprite->opaque);
}

void SdlRenderer::DrawText(const DrawCommand& command, const CanvasView& view) {
    const float scale = view.scale();
    const Vec2 own{command.scale.x > 0 ? command.quad.size.x / command.scale.x : 0,
                   command.scale.y > 0 ? command.quad.size.y / command.scale.y : 0};
    const Vec2 box = command.quad.size * scale;  // as drawn, in pixels
    const Vec2 align = AlignmentFactors(command.text.alignment);
    // Positions below are in pixels from the box's centre, y down, before the turn.
    Vec2 textSize{};
    int lineHeight = 0;
    float caretX = 0;
    const TextTexture* built = nullptr;
    if (!command.text.text.empty()) {
        built = &texts_->Get(command, scale, own * scale);
        textSize = {built->width * command.scale.x, built->height * command.scale.y};
        lineHeight = built->lineHeight;
        if (command.caret >= 0) caretX = texts_->Advance(command, *built, command.caret) * command.scale.x;
    } else {
        TTF_Font* font =
            fonts_->Get(static_cast<int>(std::lround(command.text.fontSize * scale)), command.text.bold);
        lineHeight = fonts_->LineHeight(font);
    }
    Vec2 topLeft{-box.x / 2 + (box.x - textSize.x) * align.x, -box.y / 2 + (box.y - textSize.y) * align.y};
    // A field's text slides left so that the caret stays inside the box.
    if (command.caret >= 0 && topLeft.x + caretX > box.x / 2) topLeft.x = box.x / 2 - caretX;
    const Vec2 center = view.ToPixel(command.quad.center);
    const float turn = command.quad.rotation;
    const auto place = [&](Vec2 offset, Vec2 size) {
        Vec2 at = center + offset;
        if (turn == 0) at = {std::round(at.x), std::round(at.y)};  // whole pixels keep glyphs sharp
        return Rect{at.x, at.y, size.x, size.y};
    };
    if (built && built->texture) {
        const Rect dst = place(topLeft, textSize);
        Blit(built->texture.get(), built->pixels.get(), command.color, dst, turn,
             Vec2{center.x - dst.x, center.y - dst.y}, false);
    }
    if (command.caretShown) {
        const float height = lineHeight * command.scale.y;
        const Vec2 caretAt{topLeft.x + caretX, -height / 2};
        const Rect dst = place(caretAt, {std::max(1.0f, kCaretWidth * scale * command.scale.x), height});
        Blit(white_.get(), nullptr, command.color, dst, turn, Vec2{center.x - dst.x, center.y - dst.y}, true);
    }
}

}  // namespace lootline::engine
