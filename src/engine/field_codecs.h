#pragma once

// The field codecs of registry.h: one per kind of designer field. They read scene values
// through the functions below, which field_codecs.cpp implements on the JSON library, so no
// header that a component's registration sees names that library.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/registry.h"
#include "engine/scene_value.h"

namespace lootline::engine {

// Each reader throws FieldError, naming what was expected and what the file holds.
bool IsNull(const SceneValue& v);
// Only a whole number from -2^31 to 2^31-1.
std::int32_t ReadInt32(const SceneValue& v);
// Any number within the range of a float.
float ReadFloat(const SceneValue& v);
bool ReadBool(const SceneValue& v);
// `expected` names the string for the message: "a sprite name", "an object path".
std::string ReadString(const SceneValue& v, std::string_view expected);
// Exactly `n` numbers in an array; `what` is its form for the message, "[x, y]".
void ReadFloats(const SceneValue& v, float* out, std::size_t n, std::string_view what);
// A registered name, or any 32-bit number: the game gives a meaning to numbers that name no
// value (a rarity outside the five falls into no pool).
std::int32_t ReadEnum(const SceneValue& v, const std::vector<EnumName>* names);
// Calls `element` for each element of an array in order; a fault names its index.
void ReadArray(const SceneValue& v, const std::function<void(std::size_t count)>& size,
               const std::function<void(std::size_t index, const SceneValue& element)>& element);

// Plain values copy as they are.
template <class T>
struct PlainCopy {
    static void Copy(const T& original, T& copy, const CloneMap&) { copy = original; }
};

template <>
struct FieldCodec<std::int32_t> : PlainCopy<std::int32_t> {
    static void Load(const SceneValue& v, std::int32_t& out, LoadContext&) { out = ReadInt32(v); }
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static void Load(const SceneValue& v, float& out, LoadContext&) { out = ReadFloat(v); }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Load(const SceneValue& v, bool& out, LoadContext&) { out = ReadBool(v); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Load(const SceneValue& v, std::string& out, LoadContext&) { out = ReadString(v, "a string"); }
};

template <>
struct FieldCodec<Sprite> : PlainCopy<Sprite> {
    static void Load(const SceneValue& v, Sprite& out, LoadContext&) {
        out.name = ReadString(v, "a sprite name");
    }
};

template <>
struct FieldCodec<AudioClip> : PlainCopy<AudioClip> {
    static void Load(const SceneValue& v, AudioClip& out, LoadContext&) {
        out.name = ReadString(v, "a clip name");
    }
};

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void Load(const SceneValue& v, Vec2& out, LoadContext&) {
        float xy[2];
        ReadFloats(v, xy, 2, "[x, y]");
        out = {xy[0], xy[1]};
    }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Load(const SceneValue& v, Color& out, LoadContext&);
};

template <>
struct FieldCodec<SharedColor> : PlainCopy<SharedColor> {
    static void Load(const SceneValue& v, SharedColor& out, LoadContext& context) {
        Color color;
        FieldCodec<Color>::Load(v, color, context);
        out = color;
    }
};

template <>
struct FieldCodec<ObjectRef> {
    static void Load(const SceneValue& v, ObjectRef& out, LoadContext& context) {
        out = IsNull(v) ? ObjectRef{} : context.ResolveObject(ReadString(v, "an object path")).ref();
    }
    static void Copy(const ObjectRef& original, ObjectRef& copy, const CloneMap& map) {
        copy = map.Remap(original);
    }
};

// A component reference names the object; the first component of type T on it is taken.
template <class T>
struct FieldCodec<ComponentRef<T>> {
    static void Load(const SceneValue& v, ComponentRef<T>& out, LoadContext& context) {
        if (IsNull(v)) {
            out = {};
            return;
        }
        const std::string path = ReadString(v, "an object path");
        T* component = context.ResolveObject(path).template GetComponent<T>();
        if (!component) throw FieldError("object '" + path + "' has no component of the field's type");
        out = RefOf(*component);
    }
    static void Copy(const ComponentRef<T>& original, ComponentRef<T>& copy, const CloneMap& map) {
        Component* remapped = map.Remap(original.get());
        copy = remapped ? RefOf(*static_cast<T*>(remapped)) : ComponentRef<T>{};
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static void Load(const SceneValue& v, E& out, LoadContext& context) {
        out = static_cast<E>(ReadEnum(v, context.registry().EnumNames(std::type_index(typeid(E)))));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(const SceneValue& v, std::vector<T>& out, LoadContext& context) {
        ReadArray(
            v, [&](std::size_t count) { out.assign(count, T{}); },
            [&](std::size_t i, const SceneValue& element) { FieldCodec<T>::Load(element, out[i], context); });
    }
    static void Copy(const std::vector<T>& original, std::vector<T>& copy, const CloneMap& map) {
        copy.assign(original.size(), T{});
        for (std::size_t i = 0; i < original.size(); ++i) FieldCodec<T>::Copy(original[i], copy[i], map);
    }
};

// Records registered with Registry::Record, loaded from an object of their fields.
void LoadRecord(const RecordInfo& info, void* record, const SceneValue& v, LoadContext& context);
void CopyRecord(const RecordInfo& info, const void* original, void* copy, const CloneMap& map);
const RecordInfo& RequireRecord(const Registry& registry, std::type_index type);

template <class R>
struct FieldCodec<R, std::enable_if_t<std::is_class_v<R> && std::is_aggregate_v<R>>> {
    static void Load(const SceneValue& v, R& out, LoadContext& context) {
        LoadRecord(RequireRecord(context.registry(), typeid(R)), &out, v, context);
    }
    static void Copy(const R& original, R& copy, const CloneMap& map) {
        CopyRecord(RequireRecord(map.registry(), typeid(R)), &original, &copy, map);
    }
};

// A binding to the target object itself rather than to a component on it:
// {"target": "../PanelCrafting", "component": "GameObject", "operation": "SetActive",
// "argument": true} switches the object on or off, the scene's own wiring of its panels.
inline constexpr std::string_view kObjectBinding = "GameObject";
inline constexpr std::string_view kSetActive = "SetActive";

template <>
struct FieldCodec<ButtonBinding> {
    static void Load(const SceneValue& v, ButtonBinding& out, LoadContext& context);
    static void Copy(const ButtonBinding& original, ButtonBinding& copy, const CloneMap& map);
};

// A copy shares the original's list unless a binding points inside what is being cloned.
template <>
struct FieldCodec<BindingList> {
    static void Load(const SceneValue& v, BindingList& out, LoadContext& context);
    static void Copy(const BindingList& original, BindingList& copy, const CloneMap& map);
};

}  // namespace lootline::engine
