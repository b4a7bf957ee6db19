#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace lootline {

struct Platform;

// The game's own stores that serve every page for as long as the scene's services live, one of
// each type, made at their first use: the inventory file is read and kept by one store, not by
// whichever panel happens to carry it. A store type is made from the platform (`T(Platform&)`).
class Stores {
public:
    template <class T>
    T& Get(Platform& platform) {
        std::shared_ptr<void>& kept = kept_[std::type_index(typeid(T))];
        if (!kept) kept = std::make_shared<T>(platform);
        return *static_cast<T*>(kept.get());
    }

private:
    // Shared only for its type-erased deleter: each store has this one owner.
    std::unordered_map<std::type_index, std::shared_ptr<void>> kept_;
};

}  // namespace lootline
