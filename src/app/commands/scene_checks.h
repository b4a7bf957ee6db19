#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/tool_scene.h"
#include "engine/scene_settings.h"
#include "engine/ui/text_metrics.h"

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
    SceneChecks(ToolScene& scene, std::filesystem::path sprites)
        : scene_(scene), sprites_(std::move(sprites)) {}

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
    // What a designer reference of the component on `at` names, reported when it names nothing;
    // `what` says what it should name.
    Object* Names(const Object& at, std::string field, const ObjectRef& ref, std::string_view what);
    template <class T>
    T* Names(const Object& at, std::string field, const ComponentRef<T>& ref, std::string_view what);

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

template <class T>
T* SceneChecks::Names(const Object& at, std::string field, const ComponentRef<T>& ref,
                      std::string_view what) {
    if (!ref) Report(at, std::move(field), "names no " + std::string(T::kTypeName), std::string(what));
    return ref.get();
}

// "has 1 entry", "has 4 entries": what a check says of a designer array of the wrong length.
std::string HasEntries(std::size_t count);

// Every rule on the scene, its problems in the order found. Sprites are looked for in
// `sprites` (assets/sprites of the assets folder). With `fonts`, every label is measured too
// (CheckTextFit), last, since it plays the scene's pages.
std::vector<Problem> CheckScene(ToolScene& scene, const std::filesystem::path& sprites,
                                engine::TextMetrics* fonts = nullptr);

// The rules, one function per part of the game.
void CheckWellKnownObjects(SceneChecks& checks);
void CheckCatalogue(SceneChecks& checks);
void CheckCases(SceneChecks& checks);
void CheckMinigames(SceneChecks& checks);
void CheckRoulette(SceneChecks& checks);
void CheckShell(SceneChecks& checks);

// The least font size, in canvas units, that shows at 12 CSS pixels or more on a 390 x 844
// phone and in the column of a 1200 x 675 window.
int LegibleFontSize(const engine::SceneSettings& settings);
// Every label of every page, shown as a player gets there (each hidden window and message in
// turn), in both languages, for a player with the most coins and the longest-named and dearest
// items: each fits its box, best fit keeps it at 80% of its size or more, it shows at the
// legible size or more, and no label lies over another. Its problems come by object path, so
// by page.
void CheckTextFit(SceneChecks& checks, engine::TextMetrics& fonts);

}  // namespace lootline
