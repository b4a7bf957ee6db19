#include "game_common/follows_language.h"

#include <string>
#include <vector>

#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace lootline {
namespace {

// The followers are gathered before any is told, so one that changes the tree (a list
// rebuilt in the new language) does not disturb the walk.
void Gather(Object& object, std::vector<ComponentRef<Component>>& found) {
    if (!object.activeSelf()) return;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (component.enabled() && dynamic_cast<FollowsLanguage*>(&component))
            found.push_back(RefOf(component));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Gather(object.child(i), found);
}

}  // namespace

void TellLanguageChanged(Scene& scene) {
    std::vector<ComponentRef<Component>> found;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) Gather(scene.root(i), found);
    // A label the scene lacks keeps its old text, and every other still follows.
    for (const ComponentRef<Component>& component : found) {
        Component* live = component.get();
        if (!live) continue;
        try {
            dynamic_cast<FollowsLanguage&>(*live).LanguageChanged();
        } catch (const SceneError& e) {
            scene.platform().log.Error("a text on '" + live->gameObject().name() +
                                       "' stays in the old language: " + e.what());
        }
    }
}

}  // namespace lootline
