#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/scene.h"

namespace lootline {

// The scene lacks an object or a component that the game relies on. Thrown, it ends the
// operation that needed it, and the engine logs the message; nothing is half-guessed.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The object a designer field or a bound argument names; `what` says which, for the log.
inline Object& Required(Object* object, std::string_view what) {
    if (!object) throw SceneError(std::string(what) + " names no object");
    return *object;
}

inline Object& Required(const ObjectRef& ref, std::string_view what) { return Required(ref.get(), what); }

template <class T>
T& Required(const ComponentRef<T>& ref, std::string_view what) {
    if (!ref) throw SceneError(std::string(what) + " names no " + std::string(T::kTypeName));
    return *ref;
}

// The descendant at a child path ("Image/Sell/Text").
inline Object& ChildAt(const Object& object, std::string_view path) {
    if (Object* child = object.Find(path)) return *child;
    throw SceneError("'" + object.name() + "' has no child \"" + std::string(path) + "\"");
}

// The first component of type T on the object.
template <class T>
T& ComponentOn(const Object& object) {
    if (T* component = object.GetComponent<T>()) return *component;
    throw SceneError("'" + object.name() + "' carries no " + std::string(T::kTypeName));
}

// The component that a well-known object ("Camera", "ItemsList"...) carries.
template <class T>
T& WellKnown(Platform& platform, std::string_view path) {
    Object* object = platform.scene.Find(path);
    if (!object) throw SceneError("the scene has no \"" + std::string(path) + "\"");
    return ComponentOn<T>(*object);
}

}  // namespace lootline
