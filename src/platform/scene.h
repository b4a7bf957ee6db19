#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace lootline {

class Component;
class Collider2D;
class Object;
struct Platform;

namespace engine {
class Lifecycle;
}

// Whether a scene object or component still exists. Every object and component holds a slot
// in one table for as long as it lives; the slot's generation moves on when it is freed, so a
// token taken before reads as expired even once the slot serves a newer owner. A slot whose
// generation would wrap is never handed out again, so no old token can come back to life.
class LifeToken {
public:
    LifeToken() = default;
    bool expired() const;

private:
    friend class LifeSlot;
    LifeToken(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: never set
};

// The slot an object or component owns for its lifetime: four bytes where a shared counter
// would cost a heap block each.
class LifeSlot {
public:
    LifeSlot() : index_(Table().Acquire()) {}
    LifeSlot(const LifeSlot&) = delete;
    LifeSlot& operator=(const LifeSlot&) = delete;
    ~LifeSlot() { Table().Release(index_); }

    LifeToken token() const { return {index_, Table().generations[index_]}; }

private:
    friend class LifeToken;

    struct Slots {
        std::vector<std::uint32_t> generations{0};  // slot 0 is never handed out
        std::vector<std::uint32_t> free;

        std::uint32_t Acquire() {
            if (free.empty()) {
                generations.push_back(1);
                return static_cast<std::uint32_t>(generations.size() - 1);
            }
            const std::uint32_t index = free.back();
            free.pop_back();
            return index;
        }
        void Release(std::uint32_t index) {
            if (++generations[index] != UINT32_MAX) free.push_back(index);
        }
    };
    // Never destroyed: an object freed while the program exits still finds it.
    static Slots& Table() {
        static Slots& slots = *new Slots;
        return slots;
    }

    std::uint32_t index_;
};

inline bool LifeToken::expired() const {
    return generation_ == 0 || LifeSlot::Table().generations[index_] != generation_;
}

// A remembered link to a scene object. It reads as none once the object has been destroyed
// (at the end of the frame in which Destroy was called), in every test of whether it is set.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object* object, LifeToken life) : object_(object), life_(life) {}

    Object* get() const { return life_.expired() ? nullptr : object_; }
    Object* operator->() const { return Live(); }
    Object& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

private:
    // Reaching through a link whose object is gone is a fault of the caller, who must test it
    // first; a debug build stops there rather than at some later misuse of a null pointer.
    Object* Live() const {
        assert(get() &&
               "ObjectRef dereferenced while it reads as none: its object is destroyed or was never set");
        return get();
    }

    Object* object_ = nullptr;
    LifeToken life_;
};

// A remembered link to a component of type T, with the same liveness rule as ObjectRef.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component, LifeToken life) : component_(component), life_(life) {}

    T* get() const { return life_.expired() ? nullptr : component_; }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* Live() const {
        assert(
            get() &&
            "ComponentRef dereferenced while it reads as none: its component is destroyed or was never set");
        return get();
    }

    T* component_ = nullptr;
    LifeToken life_;
};

// The rectangle of a UI object inside its parent's rectangle, in UI units.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    float rotation = 0;  // degrees about the screen normal, counter-clockwise positive
    Vec2 scale{1, 1};

    friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

// The base of every component. The engine calls the hooks on its one thread:
//  Awake        once, when the component is created on an object active in hierarchy,
//               otherwise at the object's first activation;
//  OnEnable     each time the object becomes active in hierarchy (after Awake), and when the
//               component's per-frame calls are switched back on;
//  Start        once, before the component's first frame;
//  Update       every frame while the object is active in hierarchy and the component enabled;
//  OnDisable    each time either of those stops being true, and before OnDestroy;
//  OnTriggerEnter2D  when physics reports a trigger contact beginning;
//  OnDestroy    at the end of the frame in which the object was destroyed, if it was awake.
// An exception thrown by a hook ends that call only; the engine logs it and goes on.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnDestroy() {}

    Object& gameObject() const { return *object_; }
    Platform& platform() const;

    bool enabled() const { return enabled_; }
    // Switches the per-frame calls on or off, with OnEnable or OnDisable as the change asks.
    void SetEnabled(bool enabled);

    // The first component of type T on this component's object, or nullptr.
    template <class T>
    T* GetComponent() const;

    // Expires when the component is destroyed; what ComponentRef watches.
    LifeToken life() const { return life_.token(); }

private:
    friend class engine::Lifecycle;

    Object* object_ = nullptr;
    LifeSlot life_;
    // Bits: a list of thousands of buttons keeps one of these per component.
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool live_ : 1 = false;       // OnEnable has run without a matching OnDisable
    bool frameHooks_ : 1 = true;  // Start or Update is its own; known when the engine made it
    bool lifeHooks_ : 1 = true;   // any lifecycle call is its own; known when the engine made it
};

// A node of the UI tree.
class Object {
public:
    virtual ~Object() = default;

    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual const std::string& tag() const = 0;

    virtual bool activeSelf() const = 0;
    // True when the own flag of this object and of every parent is on.
    virtual bool activeInHierarchy() const = 0;
    virtual void SetActive(bool active) = 0;

    virtual Object* parent() const = 0;
    virtual std::size_t childCount() const = 0;
    virtual Object& child(std::size_t index) const = 0;
    // A descendant by child path ("Viewport/Content"), whatever its active state; nullptr if none.
    virtual Object* Find(std::string_view path) const = 0;

    virtual std::size_t componentCount() const = 0;
    virtual Component& component(std::size_t index) const = 0;

    template <class T>
    T* GetComponent() const {
        for (std::size_t i = 0; i < componentCount(); ++i) {
            if (auto* c = dynamic_cast<T*>(&component(i))) return c;
        }
        return nullptr;
    }

    virtual RectTransform& rect() = 0;
    virtual const RectTransform& rect() const = 0;
    // The rectangle's width and height as the last layout placed it, in UI units.
    virtual Vec2 size() const = 0;
    // The world position of the pivot, in world units.
    virtual Vec2 worldPosition() const = 0;
    // Moves the object by `delta` world units along its own axes.
    virtual void Translate(Vec2 delta) = 0;
    // Turns the object by `degrees` about the screen normal, counter-clockwise positive.
    virtual void Rotate(float degrees) = 0;

    virtual ObjectRef ref() = 0;
    virtual class Scene& scene() const = 0;
};

// The scene as the game sees it: lookup from the root, cloning, destruction.
class Scene {
public:
    virtual ~Scene() = default;

    // An object by path from the root ("Canvas/Center/MiniGamesRoulette"), whatever its
    // active state; nullptr if there is none.
    virtual Object* Find(std::string_view path) = 0;

    // The objects at the top of the tree, in tree order.
    virtual std::size_t rootCount() const = 0;
    virtual Object& root(std::size_t index) const = 0;

    // A deep copy of `original` (a prefab or a scene object) as the last child of `parent`,
    // at the parent's position with no rotation. References inside the original point into
    // the copy. The copy's components are awake and enabled at once if it is active.
    virtual Object& Instantiate(const Object& original, Object& parent) = 0;

    // The object leaves the tree at the end of the frame.
    virtual void Destroy(Object& object) = 0;
    // An object destroyed in this frame stays after all, as if Destroy had never been called on
    // it; false when it was not about to leave.
    virtual bool KeepAfterAll(Object& object) = 0;

    // The game asks to end.
    virtual void Quit() = 0;

    virtual Platform& platform() = 0;
};

template <class T>
ComponentRef<T> RefOf(T& component) {
    return ComponentRef<T>(&component, component.life());
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace lootline
