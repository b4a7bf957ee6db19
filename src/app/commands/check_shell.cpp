// The loading screen, the achievement rows, the promo codes and the toast.

#include <set>
#include <string>

#include "app/commands/scene_checks.h"
#include "app/commands/stored_keys.h"
#include "game_common/well_known.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/text_case.h"
#include "platform/widgets.h"
#include "shell/achievements.h"
#include "shell/load_app.h"
#include "shell/promokod.h"
#include "shell/settings_games.h"
#include "shell/toast.h"

namespace lootline {
namespace {

void CheckLoadingScreen(SceneChecks& checks, const LoadApp& loader) {
    const Object& at = loader.gameObject();
    if (loader.tips.empty())
        checks.Report(at, "LoadApp.tips", "holds no tip", "at least one tip, in Russian and in English");
    checks.Names(at, "LoadApp.tipsText", loader.tipsText, "the tip label");
    checks.Names(at, "LoadApp.progrexSlider", loader.progrexSlider, "the loading bar");
    checks.Names(at, "LoadApp.loadText", loader.loadText, "the loading word's label");
    // The loader plays it when loading ends.
    checks.Carries<AudioSource>(checks.WellKnown(well_known::kSettings, "the sound that ends loading"), "");
}

// A row needs two things: a Progress child with a label, and a key that the table of stored keys
// lists as an integer.
void CheckAchievement(SceneChecks& checks, const Achievements& row) {
    const Object& at = row.gameObject();
    checks.Carries<Text>(checks.Child(at, "Progress", "Achievements"), "Achievements");
    const StoredKey* key = FindStoredKey(row.achievementsTeg);
    // An unknown key and a key of another type share this branch. The null test comes first, so
    // that type is read only from a key that was found, and the message below tells the two cases
    // apart.
    if (!key || key->type != StoredType::Integer)
        checks.Report(at, "Achievements.achievementsTeg",
                      "is \"" + row.achievementsTeg + "\", " +
                          (key ? "which the game stores as no integer" : "which the game never stores"),
                      "a key under which the game stores an integer, such as \"OpenCaseInt\"");
}

void CheckPromoCodes(SceneChecks& checks, const Promokod& promo) {
    const Object& at = promo.gameObject();
    checks.Names(at, "Promokod.fieldText", promo.fieldText, "the input field for the code");
    const std::vector<ObjectRef>& panels = promo.trueEndFalseActive;
    // A short list is reported but does not end the check: with one panel, the loop below still
    // examines entry 0. Order carries meaning here, success at 0 and failure at 1, but the loop
    // checks both alike.
    if (panels.size() < 2)
        checks.Report(at, "Promokod.trueEndFalseActive", HasEntries(panels.size()),
                      "2: the success panel, then the failure panel");
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const std::string field = "Promokod.trueEndFalseActive[" + std::to_string(i) + "]";
        // The label inside is looked for only when the entry names an object, so an empty entry
        // does not lead to a lookup through a null panel.
        if (const Object* panel = checks.Names(at, field, panels[i], "a message panel"))
            checks.Carries<Text>(checks.Child(*panel, "Panel/Nagrada", field), field);
    }
    // The platform's own case conversion is used for both the test and the suggested spelling, so
    // the two agree.
    const TextCase& upper = checks.scene().world().platform().textCase;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < promo.promoCodes.size(); ++i) {
        const std::string& kod = promo.promoCodes[i].kod;
        const std::string field = "Promokod.promoCodes[" + std::to_string(i) + "].kod";
        // The branches run in order and a code gets only the first report that applies. A code
        // enters the seen set only after passing the earlier tests, so "abc" listed twice is
        // reported twice for its case and not as a repeat.
        if (kod.empty()) {
            checks.Report(at, field, "is empty",
                          "a code a player can type: an empty entry is never looked up");
        } else if (upper.ToUpper(kod) != kod) {
            checks.Report(
                at, field, "is \"" + kod + "\", not upper case",
                "\"" + upper.ToUpper(kod) + "\": what a player types is upper-cased before it is compared");
        } else if (FindStoredKey(kod)) {
            checks.Report(at, field, "is \"" + kod + "\", a key the game stores its own data under",
                          "a code of its own: its use is marked under the code itself");
        } else if (!seen.insert(kod).second) {
            // The insert both tests and records: its second value is false when the code was
            // already there. For "GIFT" at entries 0 and 1, entry 0 is stored and entry 1 is
            // reported.
            checks.Report(at, field, "is \"" + kod + "\" again", "each code once: only the first pays");
        }
    }
}

// Every sound follows one of the two volumes: the music is the source on the settings panel's
// own object, every other source must be among its sound sources, or the sounds slider
// leaves it playing at full volume.
void CheckVolumesReachEverySound(SceneChecks& checks) {
    // The set holds objects rather than sources, so a source counts as reached when its object is
    // in the set, whichever source on that object was listed.
    std::set<const Object*> reached;
    for (const SettingsGames* settings : checks.scene().All<SettingsGames>()) {
        reached.insert(&settings->gameObject());
        // A list entry that no longer refers to a live source adds nothing, so it cannot hide a
        // source that is left out.
        for (const ComponentRef<AudioSource>& source : settings->soundAudioSource)
            if (const AudioSource* live = source.get()) reached.insert(&live->gameObject());
    }
    for (const AudioSource* source : checks.scene().All<AudioSource>()) {
        // All settings panels are gathered before this loop starts, so a source listed by any one
        // of them passes. With no panel in the scene the set is empty and every source is
        // reported.
        if (!reached.contains(&source->gameObject()))
            checks.Report(
                source->gameObject(), "AudioSource", "is reached by neither volume",
                "a source listed in SettingsGames.soundAudioSource, so that the sounds volume sets it");
    }
}

}  // namespace

// The loops over loaders, achievement rows and promo panels report nothing when the scene has none
// of them, whereas the toast is asked for in every scene.
void CheckShell(SceneChecks& checks) {
    CheckVolumesReachEverySound(checks);
    for (const LoadApp* loader : checks.scene().All<LoadApp>()) CheckLoadingScreen(checks, *loader);
    for (const Achievements* row : checks.scene().All<Achievements>()) CheckAchievement(checks, *row);
    for (const Promokod* promo : checks.scene().All<Promokod>()) CheckPromoCodes(checks, *promo);
    Object* toastObject = checks.WellKnown(well_known::kToast, "the toast that confirms what the player did");
    // An absent Toast does not reach this report; it covers only a Toast that is there without its
    // label, so *toastObject is valid.
    if (const Toast* toast = checks.Carries<Toast>(toastObject, ""); toast && !toast->text)
        checks.Report(*toastObject, "Toast.text", "names no label", "the label that shows the lines");
}

}  // namespace lootline
