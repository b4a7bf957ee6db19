/*
 * Runs the text-fit rule over scenes written to a temporary directory and over the shipped scene,
 * and looks at the problems it reports. Each test passes a scene path to TextFitOf, which loads
 * the scene, measures its labels with the shipped fonts and joins the problems into one string. An
 * empty string therefore means that every label passed. Expected texts are mostly matched as
 * fragments, so measured sizes can change without breaking a test.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "app/commands/scene_checks.h"
#include "engine/sdl/font_set.h"
#include "engine/services/capturing_log.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

// Gives each problem its own line in the form "path: wrong; right". An expected fragment may run
// across the joint, as the one for the 34-unit label does with "smallest screen; at least 35
// units".
std::string Lines(const std::vector<Problem>& problems) {
    std::string all;
    for (const Problem& p : problems) all += p.path + ": " + p.wrong + "; " + p.right + "\n";
    return all;
}

// The labels of `scene` as the text-fit rule finds them, measured with the game's fonts.
std::string TextFitOf(const std::string& scene) {
    // Locals are destroyed in reverse order, so the log outlasts the fonts that were given it, and
    // the loaded scene outlasts the checks made on it.
    engine::CapturingLog log;
    engine::FontSet fonts(std::string(kShippedAssets) + "/fonts", log);
    ToolScene loaded(scene, 1);
    SceneChecks checks(loaded, kShippedSprites);
    CheckTextFit(checks, fonts);
    return Lines(checks.problems());
}

// Pastes its arguments into the JSON unescaped, so a quote or backslash in `name` or `text` would
// break the scene. `rect` is a complete JSON object, while `more` continues the Text component
// right after its text and so has to begin with a comma.
std::string Label(const std::string& name, const std::string& text, const std::string& rect,
                  const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "rect": )" + rect +
           R"(, "components": [{"type": "Text", "color": [1, 1, 1, 1], "text": ")" + text + "\"" + more +
           "}]}";
}

TEST(TextFit, FindsWhatAPlayerCouldNotRead) {
    // The box has a size but no position, so two sibling labels given it land on the same spot,
    // which the overlap rows rely on. At 400 wide it is also wider than the 200-wide tile.
    const std::string box = R"({"size": [400, 60]})";
    // The rows come in contrasting pairs. At 34 units a label shows at 11.9 CSS px, about 0.35 px
    // a unit, so 35 units reach about 12.25 and pass the limit of 12. Two bare labels on one spot
    // are a problem, but not when the upper one belongs to a window whose image covers the lower.
    // A label inside an inactive window is still checked.
    const struct {
        const char* what;
        std::string objects;
        const char* found;  // empty: nothing
    } cases[] = {
        {"a label that fits", Label("Sell", "SELL", box, R"(, "fontSize": 40)"), ""},
        {"an overlong label",
         Label("Long", "AN OVERLONG LABEL THAT RUNS OUT OF ITS BOX", box, R"(, "wrap": false)"),
         "Canvas/Long: in English, \"AN OVERLONG LABEL THAT RUNS OUT OF ITS BOX\" takes"},
        {"a wrapped label taller than its box",
         Label("Tall", "a label that wraps onto lines below its box", box, R"(, "wrap": true)"),
         "Canvas/Tall: in English, \"a label that wraps onto lines below its box\" takes"},
        {"a word cut over two lines",
         Label("Save", "СОХРАНИТЬ", R"({"size": [150, 100]})", R"(, "fontSize": 35)"),
         "Canvas/Save: in English, \"СОХРАНИТЬ\" cuts a word"},
        {"best fit far below its size",
         Label("Shrunk", "Legendary relic of the deep", box,
               R"(, "bestFit": true, "fontSize": 60, "minFontSize": 36)"),
         "is shrunk to size"},
        {"a font a phone shows below 12 CSS px", Label("Small", "odds", box, R"(, "fontSize": 34)"),
         "Canvas/Small: in English, \"odds\" shows at 34 units, 11.9 CSS px on the smallest screen; at "
         "least 35 units"},
        {"the least legible font", Label("Legible", "odds", box, R"(, "fontSize": 35)"), ""},
        {"best fit allowed below it", Label("Fit", "odds", box, R"(, "bestFit": true, "minFontSize": 30)"),
         "Canvas/Fit: in English, \"odds\" may be shrunk by best fit to 30 units"},
        {"two labels over one another", Label("Under", "BALANCE", box) + "," + Label("Over", "PRICE", box),
         "Canvas/Over: in English, \"PRICE\" lies over \"BALANCE\" of Canvas/Under"},
        {"a window over a label",
         Label("Under", "BALANCE", box) +
             R"(, {"name": "Window", "rect": {"size": [500, 200]}, "components": [{"type": "Image"}], "children": [)" +
             Label("Over", "PRICE", box) + "]}",
         ""},
        {"a label past its tile",
         R"({"name": "Tile", "rect": {"size": [200, 200]}, "components": [{"type": "Image"}], "children": [)" +
             Label("Price", "PRICE 118000 p", box) + "]}",
         "Canvas/Tile/Price: in English, \"PRICE 118000 p\" runs past the edge of Canvas/Tile"},
        {"an overlong label in a hidden window",
         R"({"name": "Window", "active": false, "children": [)" +
             Label("Long", "AN OVERLONG LABEL THAT RUNS OUT OF ITS BOX", box, R"(, "wrap": false)") + "]}",
         "Canvas/Window/Long: in English, \"AN OVERLONG LABEL THAT RUNS OUT OF ITS BOX\" takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before TextFitOf opens it. The row's objects become children of
        // Canvas, which is why the expected paths begin with "Canvas/".
        std::ofstream(dir / "scene.json")
            << R"({"settings": {"matchWidthOrHeight": 0, "columnAspect": 0.5625},)"
            << R"("objects": [{"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [)"
            << c.objects << "]}]}";
        const std::string found = TextFitOf((dir / "scene.json").string());
        // An empty fragment needs its own branch: find("") succeeds at position 0 in any string,
        // so such a row would pass whatever was reported.
        if (std::string(c.found).empty())
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(c.found), std::string::npos) << found;
    }
}

// The items the check brings are the catalogue's own: one renamed beyond the win view's room
// is found there (and on every other label that names an item large).
TEST(TextFit, BringsTheLongestNamesOfTheCatalogue) {
    TempDir dir;
    // Builds on the shipped main scene and overrides one field, the Russian name of the first
    // item, so the long name is measured in the real layout.
    std::ofstream(dir / "scene.json")
        << R"({"base": "assets:scenes/main.json", "override": {"ItemsList": )"
        << R"({"Items.item[0].nameRU": "Невероятно длинное название предмета из глубин"}}})";
    // Searches for one line instead of comparing the whole report, because the same name can
    // overflow other labels too.
    EXPECT_NE(TextFitOf((dir / "scene.json").string())
                  .find("Canvas/Center/PanelOpenCase/WinDrop/Name: in Russian, "
                        "\"Невероятно длинное название предмета из глубин\" takes"),
              std::string::npos);
}

// Every page and every window and message on it, in both languages, for the richest player
// holding the longest-named and dearest items.
TEST(TextFit, EveryShippedLabelFitsInBothLanguages) { EXPECT_EQ(TextFitOf(kShippedScene), ""); }

}  // namespace
}  // namespace lootline::testing
