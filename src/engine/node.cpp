#include "engine/node.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/layout/design_height.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/row_layout.h"
#include "engine/layout/screen_fit.h"
#include "engine/layout/scroll_rect.h"
#include "engine/lifecycle.h"
#include "engine/world.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace lootline::engine {
namespace {

Node::PartCounts PartsOf(const Component& c) {
    Node::PartCounts parts{};
    const auto mark = [&](NodePart part) { parts[static_cast<std::size_t>(part)] = 1; };
    if (Lifecycle::hasFrameHooks(c)) mark(NodePart::FrameHooks);
    if (Lifecycle::hasLifeHooks(c)) mark(NodePart::LifeHooks);
    if (dynamic_cast<const GridLayout*>(&c) || dynamic_cast<const RowLayout*>(&c) ||
        dynamic_cast<const ScrollRect*>(&c) || dynamic_cast<const Slider*>(&c) ||
        dynamic_cast<const ScreenFit*>(&c) || dynamic_cast<const DesignHeight*>(&c))
        mark(NodePart::Layout);
    if (dynamic_cast<const Collider2D*>(&c)) mark(NodePart::Collider);
    if (dynamic_cast<const Animator*>(&c)) mark(NodePart::Animator);
    return parts;
}

// The placements of the objects that were asked where they are, by slot (slot 0 is none), kept
// apart from the objects so that the others do not grow. Kept in chunks that never move, so
// that each placement stays where it is while others are added. Never freed: an object may
// outlive any static.
struct Placements {
    static constexpr std::uint32_t kChunk = 256;
    std::vector<std::unique_ptr<WorldPlacement[]>> chunks;
    std::uint32_t used = 1;
    std::vector<std::uint32_t> unused;

    // Slot 300 is entry 44 of chunk 1.
    WorldPlacement& operator[](std::uint32_t slot) { return chunks[slot / kChunk][slot % kChunk]; }

    std::uint32_t Take() {
        if (!unused.empty()) {
            // A returned slot is cleared before reuse, or its new owner would take the old owner's
            // placement for its own.
            const std::uint32_t slot = unused.back();
            unused.pop_back();
            (*this)[slot] = {};
            return slot;
        }
        // True for the first slot taken and whenever the chunks are full: at 256 the quotient is 1
        // while one chunk exists.
        if (used / kChunk == chunks.size()) chunks.push_back(std::make_unique<WorldPlacement[]>(kChunk));
        return used++;
    }
};

Placements& KeptPlacements() {
    static auto* placements = new Placements;
    return *placements;
}

}  // namespace

Node::Node(World& world, std::string_view name) : world_(world), name_(&world.Intern(name)) {}

Node::~Node() {
    if (placementSlot_) KeptPlacements().unused.push_back(placementSlot_);
}

Scene& Node::scene() const { return world_; }

void Node::SetName(std::string name) { name_ = &world_.Intern(name); }

const std::string& Node::tag() const { return world_.Tag(tag_); }

void Node::SetTag(std::string_view tag) { tag_ = world_.TagNumber(tag); }

std::size_t Node::Checked(std::size_t index, std::size_t size) {
    if (index >= size)
        throw std::out_of_range("index " + std::to_string(index) + " past the " + std::to_string(size) +
                                " an object holds");
    return index;
}

bool Node::activeInHierarchy() const {
    const Node* n = this;
    for (; n->parent_; n = n->parent_) {
        if (!n->active_) return false;
    }
    // A prefab's tree is a template: it never takes part in the frame.
    return n->active_ && !n->isTemplate_;
}

void Node::SetActiveRaw(bool active) {
    if (active_ != active && parent_) parent_->switchedOffChildren_ += active ? -1u : 1u;
    Touched();
    active_ = active;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    if (parent_) parent_->switchedOffChildren_ += active ? -1u : 1u;
    Touched();
    const bool wasLive = activeInHierarchy();
    active_ = active;
    if (!world_.awake()) return;
    const bool isLive = activeInHierarchy();
    if (isLive && !wasLive) Lifecycle::Activate(*this);
    if (wasLive && !isLive) {
        // Deactivate walks the node's own components first, whatever its flag now says.
        active_ = true;
        Lifecycle::Deactivate(*this);
        active_ = false;
    }
}

Node* Node::FindChild(std::string_view name) const {
    for (Node* c : children_) {
        if (*c->name_ == name) return c;
    }
    return nullptr;
}

// Follows child names separated by slashes, "a/b" being child b of child a. An empty path gives
// the object itself, and a missing step gives null. Inactive children are found too.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (n && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        n = n->FindChild(head);
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    std::string path = *name_;
    for (const Node* p = parent_; p; p = p->parent_) path = *p->name_ + "/" + path;
    return path;
}

bool Node::HoldsBelow(NodePart part) const {
    if (children_.empty()) return false;  // without looking at the components: most objects are leaves
    const auto k = static_cast<std::size_t>(part);
    // Two components of a kind on one object count as one here: the answer may then be yes
    // with nothing below, which costs a look at the children, never a part missed.
    return inSubtree_[k] > ((ownParts_ >> k) & 1u);
}

// Starts at this object, then goes up to the root.
void Node::CountUpwards(const PartCounts& counts, bool add) {
    for (Node* n = this; n; n = n->parent_) {
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (add)
                n->inSubtree_[k] += counts[k];
            else
                n->inSubtree_[k] -= counts[k];
        }
    }
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    child->Moved();
    child->parent_ = this;
    ++childrenVersion_;
    if (!child->active_) ++switchedOffChildren_;
    CountUpwards(child->inSubtree_, true);
    return children_.Add(std::move(child));
}

void Node::ReserveLike(const Node& original) {
    children_.Reserve(original.children_.size());
    components_.Reserve(original.components_.size());
}

void Node::DropLeavingChildren() {
    PartCounts gone{};
    for (const Node* c : children_) {
        if (c->leaving_) CountLeaving(*c, gone);
    }
    CountUpwards(gone, false);
    ++childrenVersion_;
    children_.FreeIf([](const Node& c) { return c.leaving_; });
}

void Node::DropFewChildren(std::span<Node* const> leaving) {
    PartCounts gone{};
    for (const Node* c : leaving) CountLeaving(*c, gone);
    CountUpwards(gone, false);
    ++childrenVersion_;
    children_.Free(leaving);
}

void Node::CountLeaving(const Node& child, PartCounts& gone) {
    for (std::size_t k = 0; k < gone.size(); ++k) gone[k] += child.inSubtree_[k];
    if (!child.active_) --switchedOffChildren_;
}

void Node::AddComponentRaw(std::unique_ptr<Component> component) {
    const PartCounts parts = PartsOf(*component);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k] > 0) ownParts_ = static_cast<std::uint8_t>(ownParts_ | (1u << k));
    }
    CountUpwards(parts, true);
    components_.Add(std::move(component));
}

Rect Node::ParentRect() const {
    if (parent_) return parent_->Placed().rect;
    return world_.screen().screen;
}

// The rectangle in the object's own units with its pivot at the origin. Anchors 0 to 1 in a parent
// 400 wide with sizeDelta -20 give width 380 and, at pivot 0.5, x = -190.
Rect Node::RectIn(const RectTransform& rect, const Rect& parent) {
    const Vec2 size = (rect.anchorMax - rect.anchorMin) * Vec2{parent.width, parent.height} + rect.sizeDelta;
    return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

// Where the pivot lies in the parent's units. In a parent from -200 to 200, anchors 0 to 1, pivot
// 0.5 and anchoredPosition 30 give -200 + 0 + 200 + 30 = 30.
Vec2 Node::PositionIn(const RectTransform& rect, const Rect& parent) {
    const Vec2 parentSize{parent.width, parent.height};
    const Vec2 span = (rect.anchorMax - rect.anchorMin) * parentSize;
    return Vec2{parent.x, parent.y} + rect.anchorMin * parentSize + span * rect.pivot + rect.anchoredPosition;
}

Rect Node::LocalRect() const { return Placed().rect; }

Vec2 Node::size() const {
    const Rect local = LocalRect();
    return {local.width, local.height};
}

Vec2 Node::LocalPosition() const { return PositionIn(rect_, ParentRect()); }

void Node::SetLocalPosition(Vec2 position) {
    Touched();
    // Anchors and pivot add a fixed offset to the anchored position, so shifting it by the missing
    // distance lands exactly on `position`.
    rect_.anchoredPosition = rect_.anchoredPosition + (position - LocalPosition());
    Moved();
}

WorldPlacement* Node::KeptPlacement() const {
    return placementSlot_ ? &KeptPlacements()[placementSlot_] : nullptr;
}

void Node::ChildrenMoved() {
    WorldPlacement* own = KeptPlacement();
    if (!own || !own->freshBelow) return;
    own->freshBelow = false;
    for (const auto& c : children_) c->Moved();
}

void Node::PlaceCellsNow() const {
    // NOTE: a placement asked for is worked out from the rectangles as they should be; the
    // layout's writes are its own, not the reader's.
    if (auto* grid = GetComponent<GridLayout>()) grid->PlaceAll();
}

void Node::Moved() {
    WorldPlacement* own = KeptPlacement();
    // A stale placement has no fresh one below it, because Placed refreshes the parent first; the
    // walk can stop here.
    if (!own || !own->fresh) return;
    own->fresh = false;
    ++own->version;
    // Set by a child that computed its placement from this one; without it no descendant needs a
    // visit.
    if (!own->freshBelow) return;
    own->freshBelow = false;
    for (const auto& c : children_) c->Moved();
}

const WorldPlacement& Node::Placed() const {
    if (!placementSlot_) placementSlot_ = KeptPlacements().Take();
    WorldPlacement& own = *KeptPlacement();
    if (own.fresh) return own;
    if (parent_ && parent_->cellsOnDemand_) parent_->PlaceCellsNow();
    static const WorldPlacement canvas;  // a root's parent: the window, in canvas units
    const Rect parentRect = ParentRect();
    const WorldPlacement* up = &canvas;
    if (parent_) {
        WorldPlacement& parent = *parent_->KeptPlacement();
        parent.freshBelow = true;
        up = &parent;
    }
    own.rect = RectIn(rect_, parentRect);
    // The parent's map after this object's scale and turn about its position. Most objects
    // are not turned.
    const Vec2 s = rect_.scale;
    const Vec2 x = rect_.rotation == 0 ? Vec2{s.x, 0} : Rotated({s.x, 0}, rect_.rotation);
    const Vec2 y = rect_.rotation == 0 ? Vec2{0, s.y} : Rotated({0, s.y}, rect_.rotation);
    own.a = up->a * x.x + up->c * x.y;
    own.b = up->b * x.x + up->d * x.y;
    own.c = up->a * y.x + up->c * y.y;
    own.d = up->b * y.x + up->d * y.y;
    own.offset = up->Map(PositionIn(rect_, parentRect));
    own.fresh = true;
    return own;
}

// Refreshes before answering: Moved raises the version only of a fresh placement, so a caller
// comparing versions would otherwise miss the next change.
std::uint32_t Node::placementVersion() const { return Placed().version; }

Vec2 Node::UiToWorld(Vec2 local) const { return Placed().Map(local) * world_.settings.UnitsPerUi(); }

// The local origin is the pivot, so this is the pivot's place, not the rectangle's centre.
Vec2 Node::worldPosition() const { return UiToWorld({}); }

Vec2 Node::lossyScale() const {
    Vec2 s{1, 1};
    for (const Node* n = this; n; n = n->parent_) s = s * n->rect_.scale;
    return s * world_.settings.UnitsPerUi();
}

float Node::worldRotation() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->rect_.rotation;
    return r;
}

Rect Node::worldRect() const {
    const Rect local = LocalRect();
    const Vec2 a = UiToWorld({local.x, local.y});
    const Vec2 b = UiToWorld({local.x + local.width, local.y + local.height});
    // A negative scale swaps the corners: mapped x values 50 and -50 still give x = -50 and width
    // 100.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Kept within one turn: a wheel that turns thousands of degrees a spin would otherwise grow an
// angle so large that a float loses the small steps of its last frames.
void Node::Rotate(float degrees) {
    Touched();
    // The sign is kept: 350 + 20 becomes 10, and -350 - 20 becomes -10.
    rect_.rotation = std::fmod(rect_.rotation + degrees, 360.0f);
    Moved();
}

void Node::Translate(Vec2 delta) {
    // Own axes: the step is turned by the object's world rotation, then brought back into
    // the parent's UI units, where the anchored position lives.
    const Vec2 world = Rotated(delta, worldRotation());
    const float parentRotation = parent_ ? parent_->worldRotation() : 0;
    const Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1} * world_.settings.UnitsPerUi();
    const Vec2 local = Rotated(world, -parentRotation);
    Touched();
    // `delta` is in world units and the parent's scale includes UnitsPerUi: were that 0.01 under a
    // parent of scale 2, a step of 1 would add 50.
    rect_.anchoredPosition = rect_.anchoredPosition + Vec2{local.x / parentScale.x, local.y / parentScale.y};
    Moved();
}

}  // namespace lootline::engine
