#include "engine/sdl/screen_device.h"

#include <emscripten.h>
#include <string>
#include <string_view>

#include "engine/node.h"

// The page's side is web/screen.js: the safe areas it reads from CSS, and the input element
// the phone's keyboard types into. The bodies are JavaScript, which the C++ formatter would
// break.
// clang-format off
EM_JS(void, ReadSafeArea, (float* out), {
    const insets = Module.screen ? Module.screen.safeArea() : [0, 0, 0, 0];
    for (let i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = insets[i];
});
EM_JS(void, KeyboardOpen, (const char* text, float x, float y, float width, float height), {
    Module.screen && Module.screen.openKeyboard(UTF8ToString(text), x, y, width, height);
});
EM_JS(void, KeyboardClose, (), { Module.screen && Module.screen.closeKeyboard(); });
EM_JS(void, KeyboardShow, (const char* text), { Module.screen && Module.screen.showText(UTF8ToString(text)); });
EM_JS(int, KeyboardClosed, (), { return Module.screen && Module.screen.keyboardClosed() ? 1 : 0; });
// The text the player changed since the last call, written into `buffer`; its length, or -1
// when nothing changed. `caret` receives the caret's byte offset.
EM_JS(int, KeyboardTake, (char* buffer, int size, int* caret), {
    const edit = Module.screen ? Module.screen.takeEdit() : null;
    if (!edit) return -1;
    stringToUTF8(edit.text, buffer, size);
    HEAP32[caret >> 2] = lengthBytesUTF8(edit.text.slice(0, edit.caret));
    return Math.min(lengthBytesUTF8(edit.text), size - 1);
});
// clang-format on

namespace lootline::engine {
namespace {

// A name or a promo code; a longer paste is cut at a character.
constexpr int kMaxEdit = 1024;

// The page has one keyboard: the field it was opened for, and the text it was last given or gave.
const InputField* openedFor = nullptr;
std::string shownText;

}  // namespace

Insets SafeAreaInPoints() {
    float insets[4] = {};
    ReadSafeArea(insets);
    return {insets[0], insets[1], insets[2], insets[3]};
}

void FollowKeyboard(PointerInput& input, const CanvasView& view, const DrawList& frame, Vec2 pointsPerPixel) {
    InputField* field = input.focused();
    if (field != openedFor) {
        openedFor = field;
        const HitTarget* target =
            field ? frame.TargetOf(static_cast<const Node&>(field->gameObject())) : nullptr;
        if (!target) {
            KeyboardClose();
            return;
        }
        // Laid over the field, in the page's CSS pixels: a phone keeps what has the focus in view.
        const Rect box = target->quad.Bounds();
        const Vec2 topLeft = view.ToPixel({box.x, box.y + box.height}) * pointsPerPixel;
        const Vec2 size = Vec2{box.width, box.height} * view.scale() * pointsPerPixel;
        shownText = field->text;
        KeyboardOpen(shownText.c_str(), topLeft.x, topLeft.y, size.x, size.y);
        return;
    }
    if (!field) return;
    char buffer[kMaxEdit];
    int caret = 0;
    if (const int length = KeyboardTake(buffer, kMaxEdit, &caret); length >= 0) {
        input.ReplaceText({buffer, static_cast<std::size_t>(length)}, static_cast<std::size_t>(caret));
        // The field's limit may have cut what the keyboard holds.
        if (field->text != std::string_view(buffer, static_cast<std::size_t>(length)))
            KeyboardShow(field->text.c_str());
        shownText = field->text;
    } else if (field->text != shownText) {
        // The game changed the text (a promo code taken clears it).
        shownText = field->text;
        KeyboardShow(shownText.c_str());
    }
    // After the last edit: a keyboard closed with a word just typed keeps the word.
    if (KeyboardClosed()) {
        input.EndEdit();
        openedFor = nullptr;
    }
}

}  // namespace lootline::engine
