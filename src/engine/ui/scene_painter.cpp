#include "engine/ui/scene_painter.h"

#include <cmath>

#include "engine/layout/canvas_geometry.h"
#include "engine/layout/rect_mask.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool TakesTaps(const Node& node) {
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        const Component& c = node.component(i);
        if (const auto* image = dynamic_cast<const Image*>(&c)) {
            if (image->raycastTarget) return true;
        } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
            if (text->raycastTarget) return true;
        } else if (dynamic_cast<const Button*>(&c) || dynamic_cast<const Slider*>(&c) ||
                   dynamic_cast<const InputField*>(&c) || dynamic_cast<const ScrollRect*>(&c)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Quad QuadOf(const Node& node) {
    const Rect local = node.LocalRect();
    const Vec2 scale = CanvasScale(node);
    return {ToCanvas(node, {local.x + local.width / 2, local.y + local.height / 2}),
            {std::abs(local.width * scale.x), std::abs(local.height * scale.y)}, node.worldRotation()};
}

void ScenePainter::Paint(World& world, const PointerInput& input, DrawList& out) {
    input_ = &input;
    out_ = &out;
    caretOn_ = std::fmod(world.timeSinceStart(), kCaretPeriod) < kCaretPeriod / 2;
    out.Clear();
    const Vec2 size = world.settings.referenceSize;
    const Rect canvas{-size.x / 2, -size.y / 2, size.x, size.y};
    for (const auto& root : world.roots()) {
        if (root->activeInHierarchy()) Visit(*root, canvas, nullptr);
    }
}

void ScenePainter::Visit(Node& node, Rect clip, const Node* mask) {
    if (!node.activeSelf()) return;
    const Quad quad = QuadOf(node);
    // Drawing is skipped outside the clip; the hit target stays, so a tap can say why it missed.
    const bool visible = !IsEmpty(Intersect(quad.Bounds(), clip));
    if (visible) {
        const auto* button = node.GetComponent<Button>();
        const Vec2 canvasScale = CanvasScale(node);
        const Vec2 scale{std::abs(canvasScale.x), std::abs(canvasScale.y)};
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            const Component& c = node.component(i);
            if (!c.enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(&c)) AddImage(*image, quad, clip, button);
            else if (const auto* text = dynamic_cast<const Text*>(&c)) AddText(*text, quad, scale, clip);
            else if (const auto* field = dynamic_cast<const InputField*>(&c)) AddField(*field, quad, scale, clip);
        }
    }
    if (TakesTaps(node)) out_->hits.push_back({&node, quad, clip, mask});
    if (node.GetComponent<RectMask>()) {
        clip = Intersect(clip, quad.Bounds());
        mask = &node;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) Visit(node.child(i), clip, mask);
}

void ScenePainter::AddImage(const Image& image, const Quad& quad, const Rect& clip, const Button* button) {
    Color tint{1, 1, 1, 1};
    if (button && button->enabled()) {
        const bool over = input_->hovered() == button;
        if (!button->interactable) tint = button->disabledColor;
        else if (input_->pressed() == button && over) tint = button->pressedColor;
        else if (over) tint = button->highlightedColor;
        else tint = button->normalColor;
    }
    DrawCommand command;
    command.kind = image.sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Fill;
    command.quad = quad;
    command.clip = clip;
    command.color = image.color * tint;
    command.sprite = image.sprite;
    command.preserveAspect = image.preserveAspect;
    if (command.color.a > 0) out_->commands.push_back(std::move(command));
}

void ScenePainter::AddText(const Text& text, const Quad& quad, Vec2 scale, const Rect& clip) {
    if (text.text.empty() || text.color.a <= 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.quad = quad;
    command.clip = clip;
    command.color = text.color;
    command.owner = &text;
    command.scale = scale;
    command.text = {text.text, text.fontSize, text.alignment, text.wrap, text.bestFit, text.minFontSize, text.bold};
    out_->commands.push_back(std::move(command));
}

void ScenePainter::AddField(const InputField& field, const Quad& quad, Vec2 scale, const Rect& clip) {
    const bool empty = field.text.empty();
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    // The text box is the field less its padding, and nothing of it shows outside the field.
    command.quad = quad;
    command.quad.size.x = std::max(0.0f, quad.size.x - 2 * kFieldPadding * scale.x);
    command.clip = Intersect(clip, quad.Bounds());
    command.owner = &field;
    command.scale = scale;
    command.text = {empty ? field.placeholder : field.text, field.fontSize, TextAlign::MiddleLeft, false, false,
                    field.fontSize, false};
    command.color = empty ? field.placeholderColor : field.textColor;
    const bool focused = input_->focused() == &field;
    if (focused) {
        command.caret = empty ? 0 : static_cast<std::ptrdiff_t>(input_->caret());
        command.caretShown = caretOn_ && !empty;
    }
    if (!command.text.text.empty()) out_->commands.push_back(command);
    if (focused && empty && caretOn_) {
        // Over the placeholder, the caret alone, in the colour of typed text.
        command.text.text.clear();
        command.color = field.textColor;
        command.caretShown = true;
        out_->commands.push_back(std::move(command));
    }
}

}  // namespace lootline::engine
