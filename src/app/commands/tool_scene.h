#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/world.h"

namespace lootline {

// The game's scene loaded headless and run for its first frame, for a designer tool, with a player's
// data of its own in memory, so that nothing a tool does touches a player's save and a simulation
// of a million trades waits for no disk. Its data goes when the scene does.
class ToolScene {
public:
    // `scene` empty: the shipped scene. Throws what the loader throws for a scene that does not load.
    ToolScene(const std::string& scene, std::uint32_t seed);
    ~ToolScene();
    ToolScene(const ToolScene&) = delete;
    ToolScene& operator=(const ToolScene&) = delete;

    engine::World& world() { return *world_; }
    const std::string& file() const { return file_; }

    // Every component of type T in the tree and in the prefabs, in tree order.
    template <class T>
    std::vector<T*> All();

private:
    std::filesystem::path assets_;  // empty when a named scene finds none
    std::string file_;
    engine::Registry registry_;
    std::unique_ptr<engine::World> world_;
};

// The path of an object from the roots, as scene files write it: "Canvas/Center/Cases".
std::string PathOf(const Object& object);

template <class T>
std::vector<T*> ToolScene::All() {
    std::vector<T*> found;
    std::vector<Object*> stack;
    for (auto it = world_->roots().rbegin(); it != world_->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            if (auto* c = dynamic_cast<T*>(&object->component(i))) found.push_back(c);
        }
        for (std::size_t i = object->childCount(); i-- > 0;) stack.push_back(&object->child(i));
    }
    return found;
}

}  // namespace lootline
