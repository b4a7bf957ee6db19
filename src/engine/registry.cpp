/*
 * Answers lookups by name or type for components, records and enums, and maps a template's objects
 * and components to their copies during cloning. A registry miss gives null, while a clone map
 * miss gives back what was asked.
 */
#include "engine/registry.h"

namespace lootline::engine {

ObjectRef CloneMap::Remap(const ObjectRef& ref) const {
    Object* target = ref.get();
    if (!target) return {};
    const auto it = objects_.find(target);
    // A target outside the cloned template stays shared: the copy refers to the same object as the
    // original.
    return it == objects_.end() ? ref : it->second->ref();
}

Component* CloneMap::Remap(Component* component) const {
    if (!component) return nullptr;
    const auto it = components_.find(component);
    return it == components_.end() ? component : it->second;
}

const FieldInfo* ComponentInfo::FindField(std::string_view field) const {
    // The pointer returned goes into the vector, so adding another field may invalidate it.
    for (const FieldInfo& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const OperationInfo* ComponentInfo::FindOperation(std::string_view operation) const {
    for (const OperationInfo& op : operations) {
        if (op.name == operation) return &op;
    }
    return nullptr;
}

void Registry::CheckNewName(std::string_view name) const {
    bool taken = Find(name) != nullptr;
    // Components and records share one set of names, but records are keyed by type, so their names
    // need a scan.
    for (const auto& [type, record] : records_) taken = taken || record->name == name;
    if (taken) throw std::logic_error("the type name '" + std::string(name) + "' is registered twice");
}

const ComponentInfo* Registry::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentInfo* Registry::Find(const Component& component) const {
    if (const auto it = byTypeInfo_.find(&typeid(component)); it != byTypeInfo_.end()) return it->second;
    // This is the dynamic type: an unregistered subclass finds nothing, not its base's entry.
    const std::type_index type(typeid(component));
    for (const auto& info : components_) {
        if (info->type == type) return info.get();
    }
    return nullptr;
}

const RecordInfo* Registry::FindRecord(std::type_index type) const {
    const auto it = records_.find(type);
    return it == records_.end() ? nullptr : it->second.get();
}

const std::vector<EnumName>* Registry::EnumNames(std::type_index type) const {
    const auto it = enums_.find(type);
    // Registering the enum again replaces the list behind this pointer.
    return it == enums_.end() ? nullptr : &it->second;
}

}  // namespace lootline::engine
