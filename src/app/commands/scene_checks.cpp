/*
 * Collects the problems found in a scene's designer data. CheckScene makes one SceneChecks, passes
 * it to the rules one after another, and returns the list they filled. The helpers look something
 * up, add a Problem when it is not there, and carry on, so one pass can gather many problems.
 */
#include "app/commands/scene_checks.h"

#include "game_common/counted_text.h"

namespace lootline {

// PathOf returns a std::string, which selects the overload below, so this does not call itself.
void SceneChecks::Report(const Object& at, std::string field, std::string wrong, std::string right) {
    Report(PathOf(at), std::move(field), std::move(wrong), std::move(right));
}

void SceneChecks::Report(std::string path, std::string field, std::string wrong, std::string right) {
    problems_.push_back({std::move(path), std::move(field), std::move(wrong), std::move(right), false});
}

void SceneChecks::Warn(const Object& at, std::string field, std::string wrong, std::string right) {
    problems_.push_back({PathOf(at), std::move(field), std::move(wrong), std::move(right), true});
}

Object* SceneChecks::Child(const Object& from, std::string_view path, std::string_view field) {
    Object* child = from.Find(path);
    if (!child)
        Report(from, std::string(field), "has no child \"" + std::string(path) + "\"",
               "a child at \"" + std::string(path) + "\"");
    // Null is handed back after the report, so a rule has to test the result before going further.
    return child;
}

Object* SceneChecks::WellKnown(std::string_view path, std::string_view what) {
    Object* object = scene_.world().Find(path);
    if (!object) Report(std::string(path), "", "is missing", "an object there carrying " + std::string(what));
    return object;
}

void SceneChecks::SpriteExists(const Object& at, std::string field, const Sprite& sprite) {
    // Returns here because an empty name would otherwise be looked up as the file ".png" and
    // reported a second time.
    if (sprite.name.empty())
        return Report(at, std::move(field), "names no sprite", "a sprite of assets/sprites/");
    if (!std::filesystem::is_regular_file(sprites_ / (sprite.name + ".png")))
        Report(at, std::move(field), "names the sprite \"" + sprite.name + "\", which is not in the assets",
               "a picture at assets/sprites/" + sprite.name + ".png");
}

Object* SceneChecks::Names(const Object& at, std::string field, const ObjectRef& ref, std::string_view what) {
    if (!ref) Report(at, std::move(field), "names no object", std::string(what));
    return ref.get();
}

std::string HasEntries(std::size_t count) { return "has " + CountedText(count, "entry", "entries"); }

std::vector<Problem> CheckScene(ToolScene& scene, const std::filesystem::path& sprites,
                                engine::TextMetrics* fonts) {
    SceneChecks checks(scene, sprites);
    for (const auto rule :
         {CheckWellKnownObjects, CheckCatalogue, CheckCases, CheckMinigames, CheckRoulette, CheckShell})
        rule(checks);
    if (fonts) CheckTextFit(checks, *fonts);
    // Copies the list, since the one inside checks goes when this function returns.
    return checks.problems();
}

}  // namespace lootline
