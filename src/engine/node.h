#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/owned_list.h"
#include "platform/scene.h"

namespace lootline::engine {

class World;

// An object's world transform as last worked out: its rectangle, and the map from its own UI
// units to canvas units. A stale one is worked out again when next asked for; an object is
// never fresh below a stale parent, so making one stale need not look below one already stale.
struct WorldPlacement {
    Rect rect;
    float a = 1, b = 0, c = 0, d = 1;  // the columns (a, b) and (c, d) of the linear part
    Vec2 offset{};
    std::uint32_t version = 0;
    bool fresh = false;
    bool freshBelow = false;  // a child may be fresh

    Vec2 Map(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
};

// What the walks of a frame look for. Each object counts the components of each kind in its
// subtree, so that a walk passes over a subtree without any, however large.
enum class NodePart : std::uint8_t { FrameHooks, LifeHooks, Layout, Collider, Animator, Count };

// The engine's scene object. A parent owns its children; the parent link never owns. Names
// and tags are kept once in the world (a list of thousands repeats a few), so a node holds a
// pointer to its name and the number of its tag.
class Node final : public Object {
public:
    Node(World& world, std::string_view name);
    ~Node() override;

    const std::string& name() const override { return *name_; }
    void SetName(std::string name) override;
    const std::string& tag() const override;
    void SetTag(std::string_view tag);

    bool activeSelf() const override { return active_; }
    bool activeInHierarchy() const override;
    void SetActive(bool active) override;

    Node* parent() const override { return parent_; }
    std::size_t childCount() const override { return children_.size(); }
    Node& child(std::size_t index) const override { return children_[Checked(index, children_.size())]; }
    Node* Find(std::string_view path) const override;
    // The names from the root down to this object, joined by "/".
    std::string Path() const;
    Node* FindChild(std::string_view name) const;

    std::size_t componentCount() const override { return components_.size(); }
    Component& component(std::size_t index) const override {
        return components_[Checked(index, components_.size())];
    }

    // Writable access counts as a change, which the parent's layout and every world
    // transform below see.
    RectTransform& rect() override {
        Touched();
        Moved();
        return rect_;
    }
    const RectTransform& rect() const override { return rect_; }
    // The rectangle as the parent's layout writes it: the world transforms below move, but the
    // write is no change of the parent's children, since the layout made it itself.
    RectTransform& rectAsLaidOut() {
        Moved();
        return rect_;
    }
    Vec2 size() const override;
    Vec2 worldPosition() const override;
    void Translate(Vec2 delta) override;
    void Rotate(float degrees) override;

    ObjectRef ref() override { return ObjectRef(this, life_.token()); }
    Scene& scene() const override;
    World& world() const { return world_; }

    // Tree building, for the loader and cloning. Neither runs any lifecycle call.
    Node& AddChild(std::unique_ptr<Node> child);
    void AddComponentRaw(std::unique_ptr<Component> component);
    // Room for a copy's children and components, whose counts the original knows.
    void ReserveLike(const Node& original);
    void SetActiveRaw(bool active);
    // How many children have their own flag off.
    std::uint32_t switchedOffChildren() const { return switchedOffChildren_; }

    using PartCounts = std::array<std::uint32_t, static_cast<std::size_t>(NodePart::Count)>;
    // True when this object or one below it carries a component of that kind.
    bool Holds(NodePart part) const { return inSubtree_[static_cast<std::size_t>(part)] > 0; }
    // True when a descendant carries one: a walk need not look at the children otherwise.
    bool HoldsBelow(NodePart part) const;
    // Changes whenever a child is added, leaves, is switched on or off, or has its rectangle
    // written: a layout that placed the children at one version need not place them again.
    std::uint32_t childrenVersion() const { return childrenVersion_; }
    // Set while the children's rectangles are written only as they are asked for (a grid of
    // thousands places the few drawn): asked where one of them is, the layout places them first.
    void SetCellsOnDemand(bool onDemand) { cellsOnDemand_ = onDemand; }
    // The world transforms of the children are to be worked out again.
    void ChildrenMoved();

    bool destroyPending() const { return destroyPending_; }
    void MarkDestroyPending(bool pending = true) { destroyPending_ = pending; }

    // A prefab's root: its tree is a template and never active in hierarchy.
    void SetTemplate(bool isTemplate) { isTemplate_ = isTemplate; }

    // Geometry. The local rectangle is in the object's own UI units around its pivot; the
    // local position is the pivot's place in the parent's rectangle (for a root, the window in
    // canvas units, centred on the origin: the reference canvas until a window says otherwise).
    Rect ParentRect() const;
    Rect LocalRect() const;
    Vec2 LocalPosition() const;
    // The same rules for a parent rectangle already known, for walks down the tree.
    static Rect RectIn(const RectTransform& rect, const Rect& parent);
    static Vec2 PositionIn(const RectTransform& rect, const Rect& parent);
    void SetLocalPosition(Vec2 position);
    Vec2 UiToWorld(Vec2 local) const;
    // The bounds of the object's rectangle in world units, and the scale from its own UI
    // units to world units.
    Rect worldRect() const;
    Vec2 lossyScale() const;
    float worldRotation() const;
    // Changes whenever the world transform may have changed: a cache of anything placed by it
    // (a collider's body) need not be placed again while this stays the same.
    std::uint32_t placementVersion() const;

private:
    friend class World;

    // Frees the children marked as leaving, keeping the others in their order.
    void DropLeavingChildren();
    // The same for a few: `leaving`, children of this object in the order of their addresses,
    // the others untouched.
    void DropFewChildren(std::span<Node* const> leaving);
    // A leaving child's parts and flag no longer count here.
    void CountLeaving(const Node& child, PartCounts& gone);
    // Places the children where the layout puts them, while they are placed on demand.
    void PlaceCellsNow() const;
    static std::size_t Checked(std::size_t index, std::size_t size);
    void Touched() {
        if (parent_) ++parent_->childrenVersion_;
    }
    // The world transform of this object and of everything below it is to be worked out again.
    void Moved();
    // The cached transform, worked out first if it went stale (and the parents' before it).
    const WorldPlacement& Placed() const;
    WorldPlacement* KeptPlacement() const;
    // Adds `counts` (or takes them away) here and in every ancestor.
    void CountUpwards(const PartCounts& counts, bool add);

    World& world_;
    const std::string* name_;
    Node* parent_ = nullptr;
    OwnedList<Node> children_;
    OwnedList<Component> components_;
    RectTransform rect_;
    PartCounts inSubtree_{};
    std::uint32_t childrenVersion_ = 0;
    std::uint32_t tag_ = 0;  // untagged
    // Flags of one bit, so that the parts below fit beside them in one word.
    bool active_ : 1 = true;
    bool destroyPending_ : 1 = false;
    bool isTemplate_ : 1 = false;
    bool leaving_ : 1 = false;  // destroyed, and freed in the pass under way
    bool cellsOnDemand_ : 1 = false;
    // The kinds of part this object's own components carry, a bit for each, kept as they are
    // added (none leaves before the object does), so that a walk asking what lies below needs
    // no look at them.
    std::uint8_t ownParts_ : static_cast<int>(NodePart::Count) = 0;
    // Where the object's placement is kept, taken the first time anyone asks where it is (0:
    // not yet), so that the thousands of objects no one asks about carry only this.
    mutable std::uint32_t placementSlot_ = 0;
    std::uint32_t switchedOffChildren_ = 0;
    // Last, so that it is the first to go: references read as none while the rest is freed.
    LifeSlot life_;
};

}  // namespace lootline::engine
