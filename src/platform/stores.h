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
        auto found = kept_.find(typeid(T));
        if (found == kept_.end())
            found =
                kept_.emplace(typeid(T), Kept(new T(platform), [](void* p) { delete static_cast<T*>(p); }))
                    .first;
        return *static_cast<T*>(found->second.get());
    }

private:
    using Kept = std::unique_ptr<void, void (*)(void*)>;
    std::unordered_map<std::type_index, Kept> kept_;
};

}  // namespace lootline
