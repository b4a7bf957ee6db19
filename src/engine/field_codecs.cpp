/*
 * Turns JSON scene values into typed fields, and copies records and button bindings when objects
 * are cloned. The readers check kind and range and throw FieldError; the array and record loaders
 * catch it, put the index or field name in front and throw again, so a deep fault arrives with its
 * path. Records are handled through the field table the registry holds for their type. Button
 * bindings are checked against real objects and registered operations while loading, so a wrong
 * name fails there and not at a press.
 */
#include "engine/field_codecs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/scene_json.h"

namespace lootline::engine {
namespace {

// Marked noreturn because ReadEnum ends in this call without a return of its own.
[[noreturn]] void ExpectedButFound(std::string_view expected, const nlohmann::json& value) {
    throw FieldError("expected " + std::string(expected) + ", found " + JsonKind(value));
}

// Stream formatting keeps messages short: 1e39 prints as 1e+39, where std::to_string would write
// out forty digits.
std::string ShortNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

float InFloatRange(const nlohmann::json& v) {
    const double d = v.get<double>();
    // Tested before the cast, since converting a double beyond the float range is undefined.
    // Written as a negation so that a NaN, which fails every comparison, is refused as well.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        throw FieldError(ShortNumber(d) + " is outside the range of a float");
    return static_cast<float>(d);
}

}  // namespace

std::string JsonKind(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "something else";
    }
}

bool IsNull(const SceneValue& v) { return v.json.is_null(); }

std::int32_t ReadInt32(const SceneValue& v) {
    // The JSON library answers true here for signed and unsigned integers alike, but not for 2.0,
    // which it holds as a floating-point number.
    if (!v.json.is_number_integer()) ExpectedButFound("an integer", v.json);
    // NOTE: a number above the signed 64-bit range arrives unsigned; read as signed it wraps.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The parser stores integers without a minus sign as unsigned, so ordinary positive values
    // take this branch and negative ones the next. 2147483648 is refused here, while -2147483648
    // passes below.
    if (v.json.is_number_unsigned()) {
        const auto n = v.json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(kMax))
            throw FieldError("integer " + std::to_string(n) + " is outside the 32-bit range");
        return static_cast<std::int32_t>(n);
    }
    const auto n = v.json.get<std::int64_t>();
    if (n < kMin || n > kMax)
        throw FieldError("integer " + std::to_string(n) + " is outside the 32-bit range");
    return static_cast<std::int32_t>(n);
}

float ReadFloat(const SceneValue& v) {
    if (!v.json.is_number()) ExpectedButFound("a number", v.json);
    return InFloatRange(v.json);
}

bool ReadBool(const SceneValue& v) {
    if (!v.json.is_boolean()) ExpectedButFound("true or false", v.json);
    return v.json.get<bool>();
}

std::string ReadString(const SceneValue& v, std::string_view expected) {
    if (!v.json.is_string()) ExpectedButFound(expected, v.json);
    return v.json.get<std::string>();
}

void ReadFloats(const SceneValue& v, float* out, std::size_t n, std::string_view what) {
    if (!v.json.is_array() || v.json.size() != n) ExpectedButFound(what, v.json);
    // Values are stored as they are read, so when a later element fails, the earlier ones are
    // already in `out`.
    for (std::size_t i = 0; i < n; ++i) {
        if (!v.json[i].is_number()) ExpectedButFound(what, v.json);
        out[i] = InFloatRange(v.json[i]);
    }
}

std::int32_t ReadEnum(const SceneValue& v, const std::vector<EnumName>* names) {
    if (v.json.is_number_integer()) return ReadInt32(v);
    if (v.json.is_string() && names) {
        for (const EnumName& named : *names) {
            if (named.name == v.json.get<std::string>()) return named.value;
        }
        throw FieldError("unknown name '" + v.json.get<std::string>() + "'");
    }
    // A string also ends up here when the enum has no registered names; then only an integer is
    // accepted.
    ExpectedButFound(names ? "a name or an integer" : "an integer", v.json);
}

void ReadArray(const SceneValue& v, const std::function<void(std::size_t count)>& size,
               const std::function<void(std::size_t index, const SceneValue& element)>& element) {
    if (!v.json.is_array()) ExpectedButFound("an array", v.json);
    // The size goes first so that the caller can make room before elements are stored by index. An
    // empty array still reports 0, which clears a vector that held something.
    size(v.json.size());
    for (std::size_t i = 0; i < v.json.size(); ++i) {
        try {
            element(i, SceneValue(v.json[i]));
        } catch (const FieldError& e) {
            // Prefixes build up from the inside out. A string in field `time` of the third element
            // of `keys` ends as "keys: [2]: time: expected a number, found a string".
            throw FieldError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

void FieldCodec<Color>::Load(const SceneValue& v, Color& out, LoadContext&) {
    constexpr std::string_view kForm = "[r, g, b] or [r, g, b, a]";
    float rgba[4] = {0, 0, 0, 1};
    // With three numbers the alpha of 1 set above stays. Everything else is read as the
    // four-number form, so a wrong length or kind fails with the message that names both forms.
    ReadFloats(v, rgba, v.json.is_array() && v.json.size() == 3 ? 3 : 4, kForm);
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

const RecordInfo& RequireRecord(const Registry& registry, std::type_index type) {
    const RecordInfo* info = registry.FindRecord(type);
    if (!info) throw FieldError(std::string("record type ") + type.name() + " is not registered");
    return *info;
}

void LoadRecord(const RecordInfo& info, void* record, const SceneValue& v, LoadContext& context) {
    if (!v.json.is_object()) ExpectedButFound("an object of " + info.name + " fields", v.json);
    // Only keys present in the JSON are visited, so a field left out keeps the value the record
    // already has. An unknown key is an error; otherwise a misspelt field would quietly keep its
    // default.
    for (const auto& [key, value] : v.json.items()) {
        const auto field = std::find_if(info.fields.begin(), info.fields.end(),
                                        [&name = key](const FieldInfo& f) { return f.name == name; });
        if (field == info.fields.end()) throw FieldError(info.name + " has no field '" + key + "'");
        try {
            field->load(record, SceneValue(value), context);
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
}

void CopyRecord(const RecordInfo& info, const void* original, void* copy, const CloneMap& map) {
    // Each field is copied by its own function, so references nested in the record are remapped
    // too. The pointers are untyped: both must point to objects of the type `info` describes.
    for (const FieldInfo& field : info.fields) field.copy(original, copy, map);
}

namespace {

// A null `v` means the binding has no "argument" key, which differs from a JSON null. An operation
// without an argument accepts either.
BindingArgument LoadArgument(ArgumentKind kind, const SceneValue* v, LoadContext& context) {
    if (kind == ArgumentKind::None) {
        if (v && !IsNull(*v)) throw FieldError("the operation takes no argument");
        return {};
    }
    // A JSON null passes this test on purpose: for an object argument it means no object, and the
    // readers for the other kinds refuse it.
    if (!v) throw FieldError("the operation needs an argument");
    switch (kind) {
        case ArgumentKind::Int: {
            std::int32_t n = 0;
            FieldCodec<std::int32_t>::Load(*v, n, context);
            return n;
        }
        case ArgumentKind::Float: {
            float f = 0;
            FieldCodec<float>::Load(*v, f, context);
            return f;
        }
        case ArgumentKind::Bool: {
            bool b = false;
            FieldCodec<bool>::Load(*v, b, context);
            return b;
        }
        case ArgumentKind::String: {
            std::string s;
            FieldCodec<std::string>::Load(*v, s, context);
            return SharedName(s);
        }
        case ArgumentKind::Object: {
            ObjectRef ref;
            FieldCodec<ObjectRef>::Load(*v, ref, context);
            return ref;
        }
        case ArgumentKind::None: break;
    }
    return {};
}

std::string RequireString(const nlohmann::json& v, const char* key) {
    const auto it = v.find(key);
    if (it == v.end() || !it->is_string()) throw FieldError(std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

}  // namespace

// {"target": "Camera", "component": "Coins", "operation": "AddCoins", "argument": 100}
void FieldCodec<ButtonBinding>::Load(const SceneValue& scene, ButtonBinding& out, LoadContext& context) {
    const nlohmann::json& v = scene.json;
    if (!v.is_object()) ExpectedButFound("a binding object", v);
    // Unknown keys are refused first, so a misspelt "argument" is reported as such and not as a
    // missing argument.
    for (const auto& [key, value] : v.items()) {
        if (key != "target" && key != "component" && key != "operation" && key != "argument")
            throw FieldError("a binding has no key '" + key + "'");
    }
    out.component = RequireString(v, "component");
    out.operation = RequireString(v, "operation");
    Object& target = context.ResolveObject(RequireString(v, "target"));
    Object& owner = context.ResolveObject(".");
    // A target that is the owner itself is kept as a flag with an empty reference. The flag means
    // the same on a clone, whose owner is a different object.
    out.targetsOwner = &target == &owner;
    out.target = out.targetsOwner ? ObjectRef{} : target.ref();
    const auto arg = v.find("argument");
    const std::optional<SceneValue> argument =
        arg == v.end() ? std::nullopt : std::optional<SceneValue>(std::in_place, *arg);
    // Loading waits until the operation is known, because its argument kind decides how the JSON
    // is read.
    const auto loadArgument = [&](ArgumentKind kind) {
        try {
            out.argument = LoadArgument(kind, argument ? &*argument : nullptr, context);
        } catch (const FieldError& e) {
            throw FieldError("argument: " + std::string(e.what()));
        }
        // An object argument is treated like the target: if it is the owner, a flag replaces the
        // reference.
        const auto* passed = std::get_if<ObjectRef>(&out.argument);
        out.passesOwner = passed && passed->get() == &owner;
        if (out.passesOwner) out.argument = ObjectRef{};
    };
    // This name stands for the target object itself, so it is handled before the registry lookup,
    // and its one operation takes a boolean.
    if (out.component == kObjectBinding) {
        if (out.operation != kSetActive)
            throw FieldError(std::string(kObjectBinding) + " has no bindable operation '" + out.operation +
                             "'");
        loadArgument(ArgumentKind::Bool);
        return;
    }
    const ComponentInfo* info = context.registry().Find(out.component.str());
    if (!info) throw FieldError("unknown component type '" + out.component + "'");
    bool carried = false;
    for (std::size_t i = 0; i < target.componentCount() && !carried; ++i) {
        // Both sides are registry entries compared by address, so the match is on the registered
        // type. The target must already have its components when the binding is loaded.
        carried = context.registry().Find(target.component(i)) == info;
    }
    if (!carried) throw FieldError("target '" + target.name() + "' carries no " + out.component);
    const OperationInfo* op = info->FindOperation(out.operation.str());
    if (!op) throw FieldError(out.component + " has no bindable operation '" + out.operation + "'");
    loadArgument(op->argument);
}

void FieldCodec<ButtonBinding>::Copy(const ButtonBinding& original, ButtonBinding& copy,
                                     const CloneMap& map) {
    // The plain assignment brings over names, owner flags and simple arguments; only the two
    // places that can hold an object reference need remapping afterwards.
    copy = original;
    copy.target = map.Remap(original.target);
    if (const auto* ref = std::get_if<ObjectRef>(&original.argument)) copy.argument = map.Remap(*ref);
}

void FieldCodec<BindingList>::Load(const SceneValue& v, BindingList& out, LoadContext& context) {
    // Read into a local vector first, so `out` keeps its old list if any binding fails.
    std::vector<ButtonBinding> bindings;
    FieldCodec<std::vector<ButtonBinding>>::Load(v, bindings, context);
    out = BindingList(std::move(bindings));
}

void FieldCodec<BindingList>::Copy(const BindingList& original, BindingList& copy, const CloneMap& map) {
    // A reference that the map gives back unchanged points outside the cloned objects.
    const auto kept = [&](const ObjectRef& ref) { return map.Remap(ref) == ref; };
    // An empty list passes as well, so it is simply assigned.
    const bool outside = std::all_of(original.begin(), original.end(), [&](const ButtonBinding& b) {
        const auto* argument = std::get_if<ObjectRef>(&b.argument);
        return kept(b.target) && (!argument || kept(*argument));
    });
    if (outside) {
        copy = original;
        return;
    }
    // One reference into the cloned part is enough to need a new list. If a button's target panel
    // is cloned along with it, the copy must open the new panel while the original's list stays as
    // it is.
    std::vector<ButtonBinding> bindings(original.size());
    for (std::size_t i = 0; i < original.size(); ++i)
        FieldCodec<ButtonBinding>::Copy(original[i], bindings[i], map);
    copy = BindingList(std::move(bindings));
}

}  // namespace lootline::engine
