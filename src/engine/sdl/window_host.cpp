/*
 * Drives the world frame by frame and feeds it input, real or scripted. Window events and the
 * scripted Tap and Drag end in the same Down, Move and Up calls on the renderer's PointerInput,
 * with points in canvas units. Hit tests need a draw list that matches the current tree, so the
 * renderer is refreshed before a target is looked up. Run repeats Frame until the window closes or
 * the world asks to quit, and Drag runs frames of its own between its moves.
 */
#include "engine/sdl/window_host.h"

#include <SDL.h>
#include <filesystem>

#include "engine/layout/canvas_geometry.h"
#include "engine/layout/rect_mask.h"
#include "engine/runner/player_reach.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

// Finds the nearest mask, starting at the parent, so a mask on the node itself does not count.
const Node* MaskAbove(const Node& node) {
    for (const Node* n = node.parent(); n; n = n->parent()) {
        if (n->GetComponent<RectMask>()) return n;
    }
    return nullptr;
}

}  // namespace

WindowHost::WindowHost(SdlRenderer& renderer, SdlAudio& audio, std::string screenshotDir, bool paced)
    : renderer_(renderer), audio_(audio), screenshotDir_(std::move(screenshotDir)), paced_(paced) {}

// Aims at the middle of the button's visible part, then asks the frame what lies on top there, and
// throws ScriptFailure unless the press would reach this very button.
Vec2 WindowHost::TapPoint(World& world, const std::string& path) {
    Node& node = static_cast<Node&>(ReachButton(world, path).gameObject());
    // The frame as drawn, less what was destroyed since.
    DrawList& frame = renderer_.Refresh(world);
    const HitTarget* target = frame.TargetOf(node);
    // A button wholly outside a mask is not drawn as a target at all.
    if (!target) {
        if (const Node* mask = MaskAbove(node))
            throw ScriptFailure("the button lies outside the viewport " + mask->Path());
    }
    if (!target || IsEmpty(target->quad.Bounds()))
        throw ScriptFailure("the button has no area on the screen");
    // A button spanning x 0 to 100 under a clip from 60 to 200 is visible from 60 to 100, so the
    // tap aims at x 80.
    const Rect visible = Intersect(target->quad.Bounds(), target->clip);
    if (IsEmpty(visible)) {
        throw ScriptFailure(target->mask ? "the button lies outside the viewport " + target->mask->Path()
                                         : std::string("the button lies outside the screen"));
    }
    Vec2 point{visible.x + visible.width / 2, visible.y + visible.height / 2};
    // The bounds of a turned quad include corners that the quad itself does not cover, so the
    // middle of the visible part can miss it. The quad's own centre is tried then, and the check
    // below still decides.
    if (!target->quad.Contains(point)) point = target->quad.center;
    Node* top = frame.TopAt(point);
    // Compares the node that handles the press, not the topmost node itself, so a label on the
    // button is no cover as long as its presses go to the button.
    if (PressHandler(top) != &node) {
        throw ScriptFailure("the button is covered by " +
                            (top ? top->Path() : std::string("nothing that takes taps")));
    }
    return point;
}

void WindowHost::Drag(World& world, const std::string& path, Vec2 delta) {
    Node& node = ReachObject(world, path);
    // A finger can press on a label as well as on what takes taps.
    const HitTarget* target = renderer_.Refresh(world).TargetOf(node);
    // An object without a hit target is placed by its canvas rectangle, cut to the screen.
    const Rect visible = target ? Intersect(target->quad.Bounds(), target->clip)
                                : Intersect(CanvasRect(node), world.screen().screen);
    if (IsEmpty(visible)) throw ScriptFailure("the object lies outside the screen");
    const Vec2 start{visible.x + visible.width / 2, visible.y + visible.height / 2};
    PointerInput& input = renderer_.input();
    input.Down(world, renderer_.frame(), start);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        // Each position is measured from the start, so rounding does not add up and the last move
        // lands on the full delta. A delta of 200 gives offsets 20, 40 and so on to 200.
        input.Move(world, renderer_.frame(), start + delta * (static_cast<float>(i) / kSteps));
        // Lets the world react to each move. A frame may destroy the dragged object, so the steps
        // after the press rely on the start point and not on the node.
        Frame(world);
    }
    input.Up(world, renderer_.frame(), start + delta);
}

void WindowHost::Tap(World& world, const std::string& path) {
    // The point is settled before the press, and no frame runs between press and release, so both
    // land on the same spot.
    const Vec2 point = TapPoint(world, path);
    PointerInput& input = renderer_.input();
    input.Down(world, renderer_.frame(), point);
    input.Up(world, renderer_.frame(), point);
}

void WindowHost::Screenshot(World& world, const std::string& name) {
    renderer_.Draw(world);
    // The capture must come between drawing and presenting, because SDL does not keep the back
    // buffer's contents after a present.
    const Pixels shot = renderer_.Capture();
    renderer_.Present();
    std::error_code error;
    // The error code only keeps this call from throwing; a folder that could not be made shows up
    // when the file is saved.
    std::filesystem::create_directories(screenshotDir_, error);
    const std::string file = (std::filesystem::path(screenshotDir_) / (name + ".png")).string();
    try {
        SavePng(shot, file);
    } catch (const SdlError& e) {
        throw ScriptFailure(e.what());
    }
    // Reached only after a successful save, so the list names no file that failed.
    screenshots_.push_back(file);
}

void WindowHost::Frame(World& world) {
    // A window resized, turned or given new safe areas lays the scene out anew this frame.
    world.SetScreen(renderer_.View(world).areas());
    // Input goes in before the world's own frame, so a press can take effect in the frame that
    // reads it.
    HandleEvents(world);
    renderer_.input().EndFrame(world.platform().time.DeltaTime());
    world.Frame();
    audio_.Update();
    if (paced_) pacer_.Wait();
}

void WindowHost::Run(World& world) {
    while (!closed_ && !world.quitRequested()) Frame(world);
}

void WindowHost::HandleEvents(World& world) {
    PointerInput& input = renderer_.input();
    const Vec2 density = renderer_.window().PixelsPerPoint();
    const CanvasView view = renderer_.View(world);
    // SDL reports the mouse in window points, while the view expects pixels: at a density of 2,
    // point (100, 50) becomes pixel (200, 100) before the change to canvas units.
    const auto canvasAt = [&](int x, int y) { return view.ToCanvas({x * density.x, y * density.y}); };
    // The refresh waits for the first use and then serves the whole call, so a burst of mouse
    // moves costs one refresh.
    bool refreshed = false;
    // Taps are tested against the tree as it now stands: the last frame may have destroyed
    // objects that it drew.
    const auto frame = [&]() -> const DrawList& {
        if (!refreshed) renderer_.Refresh(world);
        refreshed = true;
        return renderer_.frame();
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // Only sets the flag: the remaining events and this frame still finish, and Run stops
            // before the next one.
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                // Shown again, exposed or resized: what the window held may be gone.
                renderer_.Invalidate();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Down(world, frame(), canvasAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Up(world, frame(), canvasAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Kept because the wheel case below takes its position from here, not from its own
                // event.
                mouse_ = canvasAt(event.motion.x, event.motion.y);
                input.Move(world, frame(), mouse_);
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports reversed amounts, so the sign is turned back to give one
                // direction for both settings.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.Wheel(frame(), mouse_, Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
                break;
            }
            case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
            case SDL_KEYDOWN:
                // Keys outside the editing set are dropped here; typed characters arrive through
                // SDL_TEXTINPUT instead.
                if (const auto key = EditKeyOf(event.key.keysym.sym)) input.Key(*key);
                break;
            default: break;
        }
    }
    // The keyboard follows the focus, and an edit the player made on it reaches the field.
    FollowKeyboard(input, view, frame(), {1 / density.x, 1 / density.y});
}

}  // namespace lootline::engine
