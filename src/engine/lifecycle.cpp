/*
 * Runs component hooks behind three flags kept on the component: awoken_, live_ and started_. Each
 * flag is set before its hook runs, so a hook that throws or re-enters is not run again for the
 * same transition. Node::SetActive drives Activate and Deactivate over a subtree, while SetEnabled
 * switches one component. Start needs a live component, and Update needs one that has also
 * started.
 */
#include "engine/lifecycle.h"

#include <exception>
#include <string>

#include "engine/node.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "platform/log.h"

namespace lootline::engine {
namespace {

// A hook that throws ends that call only: what it stored stays stored, the frame goes on.
template <class Hook>
void Guarded(Component& component, const char* hookName, Hook&& hook) {
    auto& node = static_cast<Node&>(component.gameObject());
    node.world().ForgetFailedWrites();
    try {
        hook();
    } catch (const std::exception& e) {
        const ComponentInfo* info = node.world().registry().Find(component);
        node.world().platform().log.Error(std::string(info ? info->name : "component") + "." + hookName +
                                          " on '" + node.name() + "': " + e.what());
        node.world().TellIfAWriteFailed();
    }
}

}  // namespace

void Lifecycle::Bind(Node& node, Component& component) { component.object_ = &node; }

void Lifecycle::AttachRaw(Node& node, std::unique_ptr<Component> component) {
    Bind(node, *component);
    node.AddComponentRaw(std::move(component));
}

void Lifecycle::AttachNew(Node& node, std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; the component itself keeps its address.
    Component& c = *component;
    AttachRaw(node, std::move(component));
    if (node.activeInHierarchy() && node.world().awake()) {
        Wake(c);
        // Read after Awake, so a component that disables itself there gets no OnEnable.
        if (c.enabled_) Enable(c);
    }
}

void Lifecycle::Wake(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Lifecycle::Enable(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
    // Keeps OnDisable paired with an earlier OnEnable: a component that never went live hears
    // nothing.
    if (!c.live_) return;
    c.live_ = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// NOTE: indices, not iterators: a hook may add children or components to the node being
// walked (a list rebuilding itself on enable); those are handled by their own Instantiate.
void Lifecycle::Activate(Node& node) {
    if (!node.activeInHierarchy() || !node.Holds(NodePart::LifeHooks)) return;
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        Component& c = node.component(i);
        Wake(c);
        // Awake may have switched the object off again.
        if (c.enabled_ && node.activeInHierarchy()) Enable(c);
    }
    if (!node.HoldsBelow(NodePart::LifeHooks)) return;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Node& child = node.child(i);
        if (child.activeSelf() && child.Holds(NodePart::LifeHooks)) Activate(child);
    }
}

void Lifecycle::Deactivate(Node& node) {
    // The node's own active flag is not tested, and children already switched off are passed over
    // below, since their components were disabled when they went off.
    if (!node.Holds(NodePart::LifeHooks)) return;
    for (std::size_t i = 0; i < node.componentCount(); ++i) Disable(node.component(i));
    if (!node.HoldsBelow(NodePart::LifeHooks)) return;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Node& child = node.child(i);
        if (child.activeSelf() && child.Holds(NodePart::LifeHooks)) Deactivate(child);
    }
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    // Stored even when the object is inactive or the world not yet awake, because a later Activate
    // reads it to decide on OnEnable.
    c.enabled_ = enabled;
    auto& node = static_cast<Node&>(c.gameObject());
    if (!node.activeInHierarchy() || !node.world().awake()) return;
    if (enabled) {
        Wake(c);
        Enable(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::StartIfDue(Component& c) {
    // started_ is never cleared here, so disabling and enabling again does not repeat Start.
    if (c.started_ || !c.live_) return;
    c.started_ = true;
    Guarded(c, "Start", [&] { c.Start(); });
}

void Lifecycle::UpdateIfDue(Component& c) {
    if (!c.started_ || !c.live_) return;
    Guarded(c, "Update", [&] { c.Update(); });
}

void Lifecycle::TriggerEnter(Component& c, Collider2D& other) {
    // live_ is set by walks that skip subtrees without life hooks, which is why Make counts an
    // overridden OnTriggerEnter2D as one.
    if (!c.live_) return;
    Guarded(c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(other); });
}

void Lifecycle::Destroy(Node& node) {
    // For a parent P with a child C, both live, the order is P.OnDisable, C.OnDisable,
    // C.OnDestroy, P.OnDestroy.
    for (std::size_t i = 0; i < node.componentCount(); ++i) Disable(node.component(i));
    if (node.HoldsBelow(NodePart::LifeHooks)) {
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            // Unlike Deactivate, this enters switched-off children too: they may have been awake
            // earlier and are still owed OnDestroy.
            if (node.child(i).Holds(NodePart::LifeHooks)) Destroy(node.child(i));
        }
    }
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        Component& c = node.component(i);
        if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
}

}  // namespace lootline::engine

namespace lootline {

Platform& Component::platform() const { return gameObject().scene().platform(); }

void Component::SetEnabled(bool enabled) { engine::Lifecycle::SetEnabled(*this, enabled); }

}  // namespace lootline
