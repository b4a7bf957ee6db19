#pragma once

// The field codecs of registry.h: one per kind of designer field.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/registry.h"

namespace lootline::engine {

std::string JsonKind(const nlohmann::json& value);

[[noreturn]] inline void ExpectedButFound(std::string_view expected, const nlohmann::json& value) {
    throw FieldError("expected " + std::string(expected) + ", found " + JsonKind(value));
}

// Plain values copy as they are.
template <class T>
struct PlainCopy {
    static void Copy(const T& original, T& copy, const CloneMap&) { copy = original; }
};

template <>
struct FieldCodec<std::int32_t> : PlainCopy<std::int32_t> {
    static void Load(const nlohmann::json& v, std::int32_t& out, LoadContext&) {
        if (!v.is_number_integer()) ExpectedButFound("an integer", v);
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            throw FieldError("integer " + std::to_string(n) + " is outside the 32-bit range");
        out = static_cast<std::int32_t>(n);
    }
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static void Load(const nlohmann::json& v, float& out, LoadContext&) {
        if (!v.is_number()) ExpectedButFound("a number", v);
        out = v.get<float>();
    }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Load(const nlohmann::json& v, bool& out, LoadContext&) {
        if (!v.is_boolean()) ExpectedButFound("true or false", v);
        out = v.get<bool>();
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Load(const nlohmann::json& v, std::string& out, LoadContext&) {
        if (!v.is_string()) ExpectedButFound("a string", v);
        out = v.get<std::string>();
    }
};

template <>
struct FieldCodec<Sprite> : PlainCopy<Sprite> {
    static void Load(const nlohmann::json& v, Sprite& out, LoadContext&) {
        if (!v.is_string()) ExpectedButFound("a sprite name", v);
        out.name = v.get<std::string>();
    }
};

template <>
struct FieldCodec<AudioClip> : PlainCopy<AudioClip> {
    static void Load(const nlohmann::json& v, AudioClip& out, LoadContext&) {
        if (!v.is_string()) ExpectedButFound("a clip name", v);
        out.name = v.get<std::string>();
    }
};

// Numbers given as an array of `N` numbers.
void LoadFloats(const nlohmann::json& v, float* out, std::size_t n, std::string_view what);

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void Load(const nlohmann::json& v, Vec2& out, LoadContext&) {
        float xy[2];
        LoadFloats(v, xy, 2, "[x, y]");
        out = {xy[0], xy[1]};
    }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Load(const nlohmann::json& v, Color& out, LoadContext&);
};

template <>
struct FieldCodec<ObjectRef> {
    static void Load(const nlohmann::json& v, ObjectRef& out, LoadContext& context) {
        if (v.is_null()) {
            out = {};
            return;
        }
        if (!v.is_string()) ExpectedButFound("an object path", v);
        out = context.ResolveObject(v.get<std::string>()).ref();
    }
    static void Copy(const ObjectRef& original, ObjectRef& copy, const CloneMap& map) { copy = map.Remap(original); }
};

// A component reference names the object; the first component of type T on it is taken.
template <class T>
struct FieldCodec<ComponentRef<T>> {
    static void Load(const nlohmann::json& v, ComponentRef<T>& out, LoadContext& context) {
        if (v.is_null()) {
            out = {};
            return;
        }
        if (!v.is_string()) ExpectedButFound("an object path", v);
        Object& object = context.ResolveObject(v.get<std::string>());
        T* component = object.GetComponent<T>();
        if (!component) throw FieldError("object '" + v.get<std::string>() + "' has no component of the field's type");
        out = RefOf(*component);
    }
    static void Copy(const ComponentRef<T>& original, ComponentRef<T>& copy, const CloneMap& map) {
        Component* remapped = map.Remap(original.get());
        copy = remapped ? RefOf(*static_cast<T*>(remapped)) : ComponentRef<T>{};
    }
};

// Enums load from their registered names or from their integer value.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static void Load(const nlohmann::json& v, E& out, LoadContext& context) {
        if (v.is_number_integer()) {
            out = static_cast<E>(v.get<std::int32_t>());
            return;
        }
        const auto* names = context.registry().EnumNames(std::type_index(typeid(E)));
        if (v.is_string() && names) {
            for (const EnumName& named : *names) {
                if (named.name == v.get<std::string>()) {
                    out = static_cast<E>(named.value);
                    return;
                }
            }
            throw FieldError("unknown name '" + v.get<std::string>() + "'");
        }
        ExpectedButFound(names ? "a name or an integer" : "an integer", v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(const nlohmann::json& v, std::vector<T>& out, LoadContext& context) {
        if (!v.is_array()) ExpectedButFound("an array", v);
        out.assign(v.size(), T{});
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                FieldCodec<T>::Load(v[i], out[i], context);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static void Copy(const std::vector<T>& original, std::vector<T>& copy, const CloneMap& map) {
        copy.assign(original.size(), T{});
        for (std::size_t i = 0; i < original.size(); ++i) FieldCodec<T>::Copy(original[i], copy[i], map);
    }
};

// Records registered with Registry::Record, loaded from a JSON object of their fields.
void LoadRecord(const RecordInfo& info, void* record, const nlohmann::json& v, LoadContext& context);
void CopyRecord(const RecordInfo& info, const void* original, void* copy, const CloneMap& map);
const RecordInfo& RequireRecord(const Registry& registry, std::type_index type);

template <class R>
struct FieldCodec<R, std::enable_if_t<std::is_class_v<R> && std::is_aggregate_v<R>>> {
    static void Load(const nlohmann::json& v, R& out, LoadContext& context) {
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
    static void Load(const nlohmann::json& v, ButtonBinding& out, LoadContext& context);
    static void Copy(const ButtonBinding& original, ButtonBinding& copy, const CloneMap& map);
};

}  // namespace lootline::engine
