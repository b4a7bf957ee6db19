#include "engine/ui/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/layout/canvas_geometry.h"
#include "engine/layout/design_height.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/rect_mask.h"
#include "engine/ui/sorting_order.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the walk needs to know of an object's components, found in one pass over them.
struct Parts {
    const Button* button = nullptr;
    const DesignHeight* body = nullptr;
    GridLayout* grid = nullptr;
    bool takesTaps = false;
    bool masks = false;
};

Parts PartsOf(const Node& node) {
    Parts parts;
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        Component& c = node.component(i);
        if (const auto* image = dynamic_cast<const Image*>(&c)) {
            parts.takesTaps |= image->raycastTarget;
        } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
            parts.takesTaps |= text->raycastTarget;
        } else if (const auto* button = dynamic_cast<const Button*>(&c)) {
            if (!parts.button) parts.button = button;
            parts.takesTaps = true;
        } else if (dynamic_cast<const Slider*>(&c) || dynamic_cast<const InputField*>(&c) ||
                   dynamic_cast<const ScrollRect*>(&c)) {
            parts.takesTaps = true;
        } else if (dynamic_cast<const RectMask*>(&c)) {
            parts.masks = true;
        } else if (const auto* body = dynamic_cast<const DesignHeight*>(&c)) {
            parts.body = body;
        } else if (auto* grid = dynamic_cast<GridLayout*>(&c); grid && !parts.grid) {
            parts.grid = grid;
        }
    }
    return parts;
}

Vec2 Turned(Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

int OrderOf(const Node& root) {
    const auto* order = root.GetComponent<SortingOrder>();
    return order ? order->order : 0;
}

}  // namespace

ScenePainter::Placement ScenePainter::Placement::Child(const RectTransform& t) const {
    Placement out;
    out.rect = Node::RectIn(t, rect);
    const Vec2 position = Node::PositionIn(t, rect);
    // This map, then the child's turn and scale about its position in this rectangle. Most
    // objects are not turned, and a list of thousands is placed every frame.
    const Vec2 x = t.rotation == 0 ? Vec2{t.scale.x, 0} : Turned({t.scale.x, 0}, t.rotation);
    const Vec2 y = t.rotation == 0 ? Vec2{0, t.scale.y} : Turned({0, t.scale.y}, t.rotation);
    out.a = a * x.x + c * x.y;
    out.b = b * x.x + d * x.y;
    out.c = a * y.x + c * y.y;
    out.d = b * y.x + d * y.y;
    out.offset = Map(position);
    out.rotation = rotation + t.rotation;
    return out;
}

Vec2 ScenePainter::Placement::scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }

Quad ScenePainter::Placement::quad() const {
    const Vec2 s = scale();
    return {Map({rect.x + rect.width / 2, rect.y + rect.height / 2}),
            {rect.width * s.x, rect.height * s.y},
            rotation};
}

void ScenePainter::Paint(World& world, const PointerInput& input, DrawList& out) {
    input_ = &input;
    out_ = &out;
    caretOn_ = std::fmod(world.timeSinceStart(), kCaretPeriod) < kCaretPeriod / 2;
    out.Clear();
    Placement canvas;
    canvas.rect = world.screen().screen;
    std::vector<Node*> roots;
    for (const auto& root : world.roots()) {
        if (root->activeInHierarchy()) roots.push_back(root.get());
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Node* a, const Node* b) { return OrderOf(*a) < OrderOf(*b); });
    for (Node* root : roots) Visit(*root, canvas, canvas.rect, nullptr);
}

void ScenePainter::Visit(Node& node, const Placement& parent, Rect clip, const Node* mask) {
    if (!node.activeSelf()) return;
    const Placement placement = parent.Child(std::as_const(node).rect());
    const Quad quad = placement.quad();
    const bool shown = !IsEmpty(Intersect(quad.Bounds(), clip));
    // Inside a mask, what lies wholly outside it goes with its children, so that a scroll view
    // costs what it shows, not what it holds. An object of no size still places its children.
    if (mask && !shown && !IsEmpty(quad.Bounds())) return;
    const Parts parts = PartsOf(node);
    // Elsewhere drawing is skipped outside the clip; the hit target stays, so a tap can say
    // why it missed.
    if (shown) {
        const Vec2 scale = placement.scale();
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            const Component& c = node.component(i);
            if (!c.enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(&c))
                AddImage(*image, quad, clip, parts.button);
            else if (const auto* text = dynamic_cast<const Text*>(&c))
                AddText(*text, placement, clip);
            else if (const auto* field = dynamic_cast<const InputField*>(&c))
                AddField(*field, quad, scale, clip);
        }
    }
    if (parts.takesTaps) out_->hits.push_back({&node, quad, clip, mask});
    if (parts.masks) {
        clip = Intersect(clip, quad.Bounds());
        mask = &node;
    }
    if (parts.body && parts.body->clip()) {
        clip = Intersect(clip, *parts.body->clip());
        mask = &node;
    }
    if (parts.grid) {
        // The cells are placed as they are drawn: the layout leaves them where they were.
        GridLayout& grid = *parts.grid;
        grid.Arrange();
        const auto [first, end] = mask ? ShownCells(grid, placement, clip)
                                       : std::pair<std::size_t, std::size_t>{0, grid.cellCount()};
        for (std::size_t i = first; i < end; ++i) Visit(grid.Cell(i), placement, clip, mask);
        return;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) Visit(node.child(i), placement, clip, mask);
}

std::pair<std::size_t, std::size_t> ScenePainter::ShownCells(GridLayout& grid, const Placement& placement,
                                                             const Rect& clip) {
    const std::size_t count = grid.cellCount();
    if (count == 0) return {0, 0};
    // Cells follow one another row by row, so those that reach into the clip are one run of
    // them.
    const auto bounds = [&](std::size_t i) { return placement.Child(grid.Cell(i).rect()).quad().Bounds(); };
    const bool down = bounds(count - 1).y < bounds(0).y;
    const auto before = [&](std::size_t i) {
        const Rect r = bounds(i);
        return down ? r.y > clip.y + clip.height : r.y + r.height < clip.y;
    };
    const auto notAfter = [&](std::size_t i) {
        const Rect r = bounds(i);
        return !(down ? r.y + r.height < clip.y : r.y > clip.y + clip.height);
    };
    // The first index for which `holds` is false, of those from `from` on where it holds first.
    const auto partition = [&](std::size_t from, const auto& holds) {
        std::size_t to = count;
        while (from < to) {
            const std::size_t middle = from + (to - from) / 2;
            if (holds(middle))
                from = middle + 1;
            else
                to = middle;
        }
        return from;
    };
    const std::size_t first = partition(0, before);
    const std::size_t end = partition(first, notAfter);
    // A row more on each side, for what a cell draws beyond its own rectangle.
    const auto row = static_cast<std::size_t>(std::max(grid.columns, 1));
    return {first > row ? first - row : 0, std::min(end + row, count)};
}

void ScenePainter::AddImage(const Image& image, const Quad& quad, const Rect& clip, const Button* button) {
    Color tint{1, 1, 1, 1};
    if (button && button->enabled()) {
        const bool over = input_->hovered() == button;
        if (!button->interactable)
            tint = button->disabledColor;
        else if (input_->pressed() == button && over)
            tint = button->pressedColor;
        else if (over)
            tint = button->highlightedColor;
        else
            tint = button->normalColor;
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

// The label's box placed as a child object of that rectangle at the box's anchor would be, so
// that a caption drawn by its picture's own object lies exactly where a label object of its own
// did. A side of 0 stretches across the object's rectangle.
ScenePainter::Placement ScenePainter::BoxOf(const Text& text, const Placement& placement) {
    if (text.boxSize == Vec2{}) return placement;
    RectTransform box;
    box.pivot = text.boxAnchor;
    const auto side = [&](float size, float anchor, float& min, float& max, float& delta) {
        min = size > 0 ? anchor : 0;
        max = size > 0 ? anchor : 1;
        delta = std::max(size, 0.0f);
    };
    side(text.boxSize.x, text.boxAnchor.x, box.anchorMin.x, box.anchorMax.x, box.sizeDelta.x);
    side(text.boxSize.y, text.boxAnchor.y, box.anchorMin.y, box.anchorMax.y, box.sizeDelta.y);
    box.anchoredPosition = text.boxOffset;
    return placement.Child(box);
}

void ScenePainter::AddText(const Text& text, const Placement& object, const Rect& clip) {
    const Placement placement = BoxOf(text, object);
    const Quad quad = placement.quad();
    // A box wholly outside the clip is left out, as a label object of its own would be.
    if (IsEmpty(Intersect(quad.Bounds(), clip))) return;
    if (Color(text.backgroundColor).a > 0) {
        // Placed as an object of the padded rectangle would be, so the strip lies exactly where a
        // picture of that size behind the label would.
        const Vec2 pad = text.backgroundPadding;
        Placement padded = placement;
        padded.rect = {placement.rect.x - pad.x, placement.rect.y - pad.y, placement.rect.width + 2 * pad.x,
                       placement.rect.height + 2 * pad.y};
        DrawCommand strip;
        strip.kind = text.background ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Fill;
        strip.quad = padded.quad();
        strip.clip = clip;
        strip.color = text.backgroundColor;
        strip.sprite = text.background;
        out_->commands.push_back(std::move(strip));
    }
    if (text.text.empty() || text.color.a <= 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.quad = quad;
    command.clip = clip;
    command.color = text.color;
    command.owner = &text;
    command.scale = placement.scale();
    command.text = {text.text,    text.fontSize,    text.alignment, text.wrap,
                    text.bestFit, text.minFontSize, text.bold};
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
    command.text = {empty ? field.placeholder : field.text,
                    field.fontSize,
                    TextAlign::MiddleLeft,
                    false,
                    false,
                    field.fontSize,
                    false};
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
