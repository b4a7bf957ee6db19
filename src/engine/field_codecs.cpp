#include "engine/field_codecs.h"

#include <algorithm>

namespace lootline::engine {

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

void LoadFloats(const nlohmann::json& v, float* out, std::size_t n, std::string_view what) {
    if (!v.is_array() || v.size() != n) ExpectedButFound(what, v);
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) ExpectedButFound(what, v);
        out[i] = v[i].get<float>();
    }
}

void FieldCodec<Color>::Load(const nlohmann::json& v, Color& out, LoadContext&) {
    if (v.is_array() && v.size() == 3) {
        float rgb[3];
        LoadFloats(v, rgb, 3, "[r, g, b] or [r, g, b, a]");
        out = {rgb[0], rgb[1], rgb[2], 1};
        return;
    }
    float rgba[4];
    LoadFloats(v, rgba, 4, "[r, g, b] or [r, g, b, a]");
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

const RecordInfo& RequireRecord(const Registry& registry, std::type_index type) {
    const RecordInfo* info = registry.FindRecord(type);
    if (!info) throw FieldError(std::string("record type ") + type.name() + " is not registered");
    return *info;
}

void LoadRecord(const RecordInfo& info, void* record, const nlohmann::json& v, LoadContext& context) {
    if (!v.is_object()) ExpectedButFound("an object of " + info.name + " fields", v);
    for (const auto& [key, value] : v.items()) {
        const auto field = std::find_if(info.fields.begin(), info.fields.end(),
                                        [&name = key](const FieldInfo& f) { return f.name == name; });
        if (field == info.fields.end()) throw FieldError(info.name + " has no field '" + key + "'");
        try {
            field->load(record, value, context);
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
}

void CopyRecord(const RecordInfo& info, const void* original, void* copy, const CloneMap& map) {
    for (const FieldInfo& field : info.fields) field.copy(original, copy, map);
}

namespace {

BindingArgument LoadArgument(ArgumentKind kind, const nlohmann::json* v, LoadContext& context) {
    if (kind == ArgumentKind::None) {
        if (v && !v->is_null()) throw FieldError("the operation takes no argument");
        return {};
    }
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
            return s;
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
void FieldCodec<ButtonBinding>::Load(const nlohmann::json& v, ButtonBinding& out, LoadContext& context) {
    if (!v.is_object()) ExpectedButFound("a binding object", v);
    for (const auto& [key, value] : v.items()) {
        if (key != "target" && key != "component" && key != "operation" && key != "argument")
            throw FieldError("a binding has no key '" + key + "'");
    }
    out.component = RequireString(v, "component");
    out.operation = RequireString(v, "operation");
    Object& target = context.ResolveObject(RequireString(v, "target"));
    out.target = target.ref();
    const auto arg = v.find("argument");
    if (out.component == kObjectBinding) {
        if (out.operation != kSetActive)
            throw FieldError(std::string(kObjectBinding) + " has no bindable operation '" + out.operation + "'");
        try {
            out.argument = LoadArgument(ArgumentKind::Bool, arg == v.end() ? nullptr : &*arg, context);
        } catch (const FieldError& e) {
            throw FieldError("argument: " + std::string(e.what()));
        }
        return;
    }
    const ComponentInfo* info = context.registry().Find(out.component);
    if (!info) throw FieldError("unknown component type '" + out.component + "'");
    bool carried = false;
    for (std::size_t i = 0; i < target.componentCount() && !carried; ++i) {
        carried = context.registry().Find(target.component(i)) == info;
    }
    if (!carried) throw FieldError("target '" + target.name() + "' carries no " + out.component);
    const OperationInfo* op = info->FindOperation(out.operation);
    if (!op) throw FieldError(out.component + " has no bindable operation '" + out.operation + "'");
    try {
        out.argument = LoadArgument(op->argument, arg == v.end() ? nullptr : &*arg, context);
    } catch (const FieldError& e) {
        throw FieldError("argument: " + std::string(e.what()));
    }
}

void FieldCodec<ButtonBinding>::Copy(const ButtonBinding& original, ButtonBinding& copy, const CloneMap& map) {
    copy = original;
    copy.target = map.Remap(original.target);
    if (const auto* ref = std::get_if<ObjectRef>(&original.argument)) copy.argument = map.Remap(*ref);
}

}  // namespace lootline::engine
