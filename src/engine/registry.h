#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/lifecycle.h"
#include "engine/scene_value.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline::engine {

class Registry;

// A field that a scene file cannot fill; the loader adds the file, object and field names.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Resolves references while a scene file is loaded. Paths are:
//   "Canvas/Balance"        from the scene's root objects;
//   "prefab:ItemButton/True" a prefab, or an object inside one;
//   ".", "./Image", "../Sibling"  relative to the object that carries the field.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Object& ResolveObject(const std::string& path) = 0;
    virtual const Registry& registry() const = 0;
};

// Maps the objects and components of a template to their copies while cloning it.
class CloneMap {
public:
    explicit CloneMap(const Registry& registry) : registry_(registry) {}

    void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    ObjectRef Remap(const ObjectRef& ref) const;
    Component* Remap(Component* component) const;
    const Registry& registry() const { return registry_; }

private:
    const Registry& registry_;
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// How one designer field loads from a scene file and copies into a clone.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const SceneValue& value, LoadContext& context)> load;
    std::function<void(const void* original, void* copy, const CloneMap& map)> copy;
};

// A plain record of designer fields, such as one catalogue entry.
struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
};

// An enumerator as scene files name it, and its value.
struct EnumName {
    std::string name;
    std::int32_t value = 0;
};

enum class ArgumentKind { None, Int, Float, Bool, String, Object };

struct OperationInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component& target, const BindingArgument& argument)> call;
};

struct ComponentInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component&)> self;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
};

namespace registry_detail {

// An enum names its values with an `EnumNames(E)` beside it, found by argument-dependent
// lookup; called from here, where no member of the same name hides it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames(E{}); };

template <NamedEnum E>
auto NamesOf() {
    return EnumNames(E{});
}

}  // namespace registry_detail

// The loading and copying of one field type. Specialised below for every type a designer
// field may have: numbers, bool, string, Vec2, Color, sprites, clips, object and component
// references, enums, registered records, and vectors of any of these.
template <class T, class Enable = void>
struct FieldCodec;

// One registration per component type: its name, designer fields and bindable operations.
class Registry {
public:
    template <class T>
    class ComponentBuilder;
    template <class R>
    class RecordBuilder;

    // Registers T under `T::kTypeName` with the fields and operations its own `Describe`
    // names, if it has one:
    //
    //   template <class D>
    //   static void Describe(D& d) {
    //       d.Field("coinsText", &Coins::coinsText).Operation("AddCoins", &Coins::AddCoins);
    //   }
    //
    // Records used by its fields register themselves the same way. A type name given twice
    // is a programming error, reported at start.
    template <class T>
    ComponentBuilder<T> Add();

    template <class R>
    RecordBuilder<R> Record();

    // Names for an enum whose values are the positions in the list.
    template <class E>
    void Enum(const std::vector<std::string>& names) {
        std::vector<EnumName> named;
        for (std::size_t i = 0; i < names.size(); ++i)
            named.push_back({names[i], static_cast<std::int32_t>(i)});
        EnumValues<E>(std::move(named));
    }

    const ComponentInfo* Find(std::string_view name) const;
    const ComponentInfo* Find(const Component& component) const;
    const RecordInfo* FindRecord(std::type_index type) const;
    const std::vector<EnumName>* EnumNames(std::type_index type) const;
    const std::vector<std::unique_ptr<ComponentInfo>>& components() const { return components_; }

private:
    template <class E>
    void EnumValues(std::vector<EnumName> named) {
        enums_[std::type_index(typeid(E))] = std::move(named);
    }
    void CheckNewName(std::string_view name) const;
    template <class V>
    void RegisterRecordsOf();

    std::vector<std::unique_ptr<ComponentInfo>> components_;
    // Each type by the address of its type_info, which finds a component's type in one look
    // instead of comparing its name with every registered one (a list of thousands of buttons
    // asks at every copy and every destruction). A type whose type_info lies elsewhere (another
    // module's copy) is still found by the comparison.
    std::unordered_map<const std::type_info*, const ComponentInfo*> byTypeInfo_;
    // Each type by its name, which the scene's every component and binding asks for.
    std::unordered_map<std::string_view, const ComponentInfo*> byName_;
    std::unordered_map<std::type_index, std::unique_ptr<RecordInfo>> records_;
    std::unordered_map<std::type_index, std::vector<EnumName>> enums_;
};

template <class Owner, class V>
FieldInfo MakeField(std::string name, V Owner::*member) {
    return FieldInfo{std::move(name),
                     [member](void* owner, const SceneValue& value, LoadContext& context) {
                         FieldCodec<V>::Load(value, static_cast<Owner*>(owner)->*member, context);
                     },
                     [member](const void* original, void* copy, const CloneMap& map) {
                         FieldCodec<V>::Copy(static_cast<const Owner*>(original)->*member,
                                             static_cast<Owner*>(copy)->*member, map);
                     }};
}

template <class T>
class Registry::ComponentBuilder {
public:
    ComponentBuilder(Registry& registry, ComponentInfo& info) : registry_(registry), info_(info) {}

    template <class V, class Owner>
    ComponentBuilder& Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        registry_.RegisterRecordsOf<V>();
        info_.fields.push_back(MakeField<T, V>(std::move(name), static_cast<V T::*>(member)));
        return *this;
    }

    template <class Owner>
    ComponentBuilder& Operation(std::string name, void (Owner::*op)()) {
        info_.operations.push_back(
            {std::move(name), ArgumentKind::None,
             [op](Component& c, const BindingArgument&) { (static_cast<T&>(c).*op)(); }});
        return *this;
    }

    template <class Owner, class A>
    ComponentBuilder& Operation(std::string name, void (Owner::*op)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.push_back(
            {std::move(name), KindOf<Arg>(),
             [op](Component& c, const BindingArgument& a) { (static_cast<T&>(c).*op)(Unpack<Arg>(a)); }});
        return *this;
    }

private:
    template <class Arg>
    static constexpr ArgumentKind KindOf() {
        if constexpr (std::is_same_v<Arg, std::int32_t>)
            return ArgumentKind::Int;
        else if constexpr (std::is_same_v<Arg, float>)
            return ArgumentKind::Float;
        else if constexpr (std::is_same_v<Arg, bool>)
            return ArgumentKind::Bool;
        else if constexpr (std::is_same_v<Arg, std::string>)
            return ArgumentKind::String;
        else {
            static_assert(std::is_same_v<Arg, Object*>,
                          "bindable operations take int, float, bool, string or Object*");
            return ArgumentKind::Object;
        }
    }

    template <class Arg>
    static Arg Unpack(const BindingArgument& a) {
        if constexpr (std::is_same_v<Arg, Object*>)
            return std::get<ObjectRef>(a).get();
        else if constexpr (std::is_same_v<Arg, std::string>)
            return std::get<SharedName>(a).str();
        else
            return std::get<Arg>(a);
    }

    Registry& registry_;
    ComponentInfo& info_;
};

template <class R>
class Registry::RecordBuilder {
public:
    RecordBuilder(Registry& registry, RecordInfo& info) : registry_(registry), info_(info) {}

    template <class V>
    RecordBuilder& Field(std::string name, V R::*member) {
        registry_.RegisterRecordsOf<V>();
        info_.fields.push_back(MakeField<R, V>(std::move(name), member));
        return *this;
    }

private:
    Registry& registry_;
    RecordInfo& info_;
};

template <class T>
Registry::ComponentBuilder<T> Registry::Add() {
    static_assert(std::is_base_of_v<Component, T>);
    CheckNewName(T::kTypeName);
    auto info = std::make_unique<ComponentInfo>();
    info->name = std::string(T::kTypeName);
    info->type = std::type_index(typeid(T));
    byTypeInfo_[&typeid(T)] = info.get();
    byName_[info->name] = info.get();
    info->create = [] { return Lifecycle::Make<T>(); };
    info->self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    components_.push_back(std::move(info));
    ComponentBuilder<T> builder(*this, *components_.back());
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return builder;
}

template <class R>
Registry::RecordBuilder<R> Registry::Record() {
    CheckNewName(R::kTypeName);
    auto& slot = records_[std::type_index(typeid(R))];
    slot = std::make_unique<RecordInfo>();
    slot->name = std::string(R::kTypeName);
    RecordBuilder<R> builder(*this, *slot);
    R::Describe(builder);
    return builder;
}

// A field of a record type (or an array of them) registers the record the first time; a field
// of an enum that names its values (an `EnumNames(E)` beside it) registers those names.
template <class V>
void Registry::RegisterRecordsOf() {
    if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>) {
        RegisterRecordsOf<typename V::value_type>();
    } else if constexpr (requires { V::kTypeName; } && !std::is_base_of_v<Component, V>) {
        if (!records_.contains(std::type_index(typeid(V)))) Record<V>();
    } else if constexpr (registry_detail::NamedEnum<V>) {
        std::vector<EnumName> names;
        for (const auto& [name, value] : registry_detail::NamesOf<V>())
            names.push_back({std::string(name), static_cast<std::int32_t>(value)});
        EnumValues<V>(std::move(names));
    }
}

}  // namespace lootline::engine

#include "engine/field_codecs.h"
