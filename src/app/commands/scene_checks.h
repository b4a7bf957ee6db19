#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/tool_scene.h"

namespace lootline {

// One thing wrong with the designer data: where, what, and what would be right.
struct Problem {
    std::string path;   // the object, from the roots
    std::string field;  // "CaseBttn.itemsCase", or empty for the object itself
    std::string wrong;
    std::string right;
    bool warning = false;  // the game copes (it refuses the action), but a player meets it
};

// What the checks share: the scene, the sprites folder, and the list they fill.
class SceneChecks {
public:
    SceneChecks(ToolScene& scene, std::filesystem::path sprites) : scene_(scene), sprites_(std::move(sprites)) {}

    ToolScene& scene() { return scene_; }
    const std::vector<Problem>& problems() const { return problems_; }

    void Report(const Object& at, std::string field, std::string wrong, std::string right);
    void Report(std::string path, std::string field, std::string wrong, std::string right);
    void Warn(const Object& at, std::string field, std::string wrong, std::string right);

    // The object at a child path of `from`, reported when missing.
    Object* Child(const Object& from, std::string_view path, std::string_view field);
    // The object at a path from the roots, reported when missing.
    Object* WellKnown(std::string_view path, std::string_view what);
    // Whether the object carries a T, reported when it does not.
    template <class T>
    T* Carries(const Object* object, std::string_view field);
    // Whether a sprite's picture is in the assets, reported when it is not.
    void SpriteExists(const Object& at, std::string field, const Sprite& sprite);

private:
    ToolScene& scene_;
    std::filesystem::path sprites_;
    std::vector<Problem> problems_;
};

template <class T>
T* SceneChecks::Carries(const Object* object, std::string_view field) {
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component)
        Report(*object, std::string(field), "carries no " + std::string(T::kTypeName),
               "a " + std::string(T::kTypeName) + " on this object");
    return component;
}

// Every rule on the scene, its problems in the order found. Sprites are looked for in
// `sprites` (assets/sprites of the assets folder).
std::vector<Problem> CheckScene(ToolScene& scene, const std::filesystem::path& sprites);

// The rules, one function per part of the game.
void CheckWellKnownObjects(SceneChecks& checks);
void CheckCatalogue(SceneChecks& checks);
void CheckCases(SceneChecks& checks);
void CheckRoulette(SceneChecks& checks);

}  // namespace lootline
