#pragma once

#include <memory>
#include <type_traits>

#include "platform/scene.h"

namespace lootline::engine {

class Node;

// The component lifecycle, in one place. Order across a subtree is depth-first, parent
// before child, components in the order they were added, for activation and deactivation
// alike. A hook that throws is logged and the walk goes on.
class Lifecycle {
public:
    // A new component of type T. The frame walks only the objects whose subtrees hold a
    // component with a Start or Update of its own, and switching a subtree on or off, or
    // destroying it, walks only those that hold a component with any call of its own: so that
    // is noted here, where T is known.
    template <class T>
    static std::unique_ptr<T> Make() {
        using Call = void (Component::*)();
        auto component = std::make_unique<T>();
        component->frameHooks_ =
            !std::is_same_v<decltype(&T::Start), Call> || !std::is_same_v<decltype(&T::Update), Call>;
        component->lifeHooks_ =
            component->frameHooks_ || !std::is_same_v<decltype(&T::Awake), Call> ||
            !std::is_same_v<decltype(&T::OnEnable), Call> || !std::is_same_v<decltype(&T::OnDisable), Call> ||
            !std::is_same_v<decltype(&T::OnDestroy), Call> ||
            !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>;
        return component;
    }

    // Adds a component to the object; if the object is active in hierarchy (and its world is
    // already awake), Awake and OnEnable run at once.
    static void AttachNew(Node& node, std::unique_ptr<Component> component);
    // Attaches without any call, for the loader and cloning.
    static void AttachRaw(Node& node, std::unique_ptr<Component> component);

    // The subtree became active in hierarchy: Awake where not yet awake, then OnEnable.
    static void Activate(Node& node);
    // The subtree stopped being active in hierarchy: OnDisable where enabled.
    static void Deactivate(Node& node);

    static void SetEnabled(Component& component, bool enabled);
    static void StartIfDue(Component& component);
    static void UpdateIfDue(Component& component);
    static void TriggerEnter(Component& component, Collider2D& other);
    // Before a destroyed subtree is freed: OnDisable where live, OnDestroy where awake.
    static void Destroy(Node& node);

    static bool started(const Component& c) { return c.started_; }
    static bool hasFrameHooks(const Component& c) { return c.frameHooks_; }
    static bool hasLifeHooks(const Component& c) { return c.lifeHooks_; }

private:
    static void Bind(Node& node, Component& component);
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
};

}  // namespace lootline::engine
