// The case list, the case panel and its strip.

#include "app/commands/scene_checks.h"
#include "case_opening/case_bttn.h"
#include "case_opening/open_case.h"
#include "case_opening/rarity_odds.h"
#include "game_common/well_known.h"
#include "platform/widgets.h"
#include "player_data/items.h"
#include "shell/profil_end_gps.h"

namespace lootline {
namespace {

// The highest level the thresholds give a number to; past the last one the level reads MAX.
std::size_t LastNumberedLevel(ToolScene& scene) {
    // Starting at 1 gives a usual lower bound when the scene has no ProfilEndGps or only empty
    // threshold lists. With several profiles the longest list decides.
    std::size_t last = 1;
    for (const ProfilEndGps* profile : scene.All<ProfilEndGps>())
        last = std::max(last, profile->lvlXp.size());
    return last;
}

// Looks up each label and picture by its path under the button, then asks for the component it
// must carry, so renaming a child in the scene breaks the check as well. A price of 0 passes.
void CheckButton(SceneChecks& checks, const CaseBttn& c) {
    const Object& at = c.gameObject();
    checks.Carries<Image>(checks.Child(at, "ImageCase", "CaseBttn"), "CaseBttn");
    checks.Carries<Text>(checks.Child(at, "NameCase", "CaseBttn"), "CaseBttn");
    checks.Carries<Text>(checks.Child(at, "Pricent", "CaseBttn"), "CaseBttn");
    checks.Carries<Text>(checks.Child(at, "PanelLvl/Text", "CaseBttn"), "CaseBttn");
    checks.Carries<Button>(&at, "CaseBttn");
    checks.SpriteExists(at, "CaseBttn.iconCase", c.iconCase);
    if (c.pricentCase < 0) checks.Report(at, "CaseBttn.pricentCase", "is negative", "a price of 0 or more");
    if (!c.templateDrop)
        checks.Report(at, "CaseBttn.templateDrop", "names no object", "the contents picture template");
}

// Works in two passes. Indexes outside the catalogue are reported one by one and kept out of
// known, so PoolsOf only gets valid ones; with 10 catalogue items, 0 to 9 pass. The rest are then
// sorted by rarity, so a list of nothing but bad indexes is also reported as empty for each
// rarity.
void CheckPools(SceneChecks& checks, const CaseBttn& c, const Items& catalogue) {
    const Object& at = c.gameObject();
    std::vector<std::int32_t> known;
    for (std::size_t i = 0; i < c.itemsCase.size(); ++i) {
        const std::int32_t idx = c.itemsCase[i];
        if (idx < 0 || static_cast<std::size_t>(idx) >= catalogue.item.size())
            checks.Report(at, "CaseBttn.itemsCase[" + std::to_string(i) + "]", "is " + std::to_string(idx),
                          "an item index from 0 to " + std::to_string(catalogue.item.size() - 1));
        else
            known.push_back(idx);
    }
    const RarityPools pools = PoolsOf(known, catalogue);
    // r indexes both pools and kRarityOdds, so the two must keep their rarities in the same order.
    for (std::size_t r = 0; r < kRarityCount; ++r) {
        if (pools[r].empty())
            checks.Report(at, "CaseBttn.itemsCase", "lists no " + std::string(kRarityOdds[r].name) + " item",
                          "at least one item of every rarity: the game refuses to open the case");
    }
}

void CheckPanel(SceneChecks& checks, const Object& panel) {
    checks.Child(panel, "ContentCase/Viewport/Content", "CaseBttn.panelOpenCase");
    checks.Carries<Image>(checks.Child(panel, "Case/ImageCase", "CaseBttn.panelOpenCase"),
                          "CaseBttn.panelOpenCase");
    checks.Carries<Text>(checks.Child(panel, "Case/NameCase", "CaseBttn.panelOpenCase"),
                         "CaseBttn.panelOpenCase");
    const OpenCase* draw = checks.Carries<OpenCase>(&panel, "CaseBttn.panelOpenCase");
    // The remaining checks read the fields of OpenCase, so they end here when the panel has none.
    if (!draw) return;
    if (const Object* strip = draw->sp.get())
        checks.Child(*strip, "Lenta", "OpenCase.sp");
    else
        checks.Report(panel, "OpenCase.sp", "names no object", "the strip panel");
    // Entries 0 and 2 are read in the other branch, so a list of fewer than three is reported as a
    // whole and not indexed.
    if (draw->winObj.size() < 3) {
        checks.Report(panel, "OpenCase.winObj", HasEntries(draw->winObj.size()),
                      "at least 3: the won picture, and the sale text at entry 2");
    } else {
        if (const Object* won = draw->winObj[0].get())
            checks.Carries<Image>(checks.Child(*won, "Viewport/Content/Drop/Drop", "OpenCase.winObj[0]"),
                                  "OpenCase.winObj[0]");
        if (const Object* sale = draw->winObj[2].get())
            checks.Carries<Text>(checks.Child(*sale, "Text", "OpenCase.winObj[2]"), "OpenCase.winObj[2]");
    }
    // Starts at 1 because entry 0 is not required to be a button.
    for (std::size_t i = 1; i < draw->contentObj.size(); ++i) {
        checks.Carries<Button>(draw->contentObj[i].get(), "OpenCase.contentObj[" + std::to_string(i) + "]");
    }
    if (!draw->noBalans)
        checks.Report(panel, "OpenCase.noBalans", "names no object", "the not-enough-coins panel");
}

}  // namespace

// Visits each CaseBttn in the scene along with the panel it opens, so a panel shared by two
// buttons is examined twice. Without an items list or its Items only the pool checks are skipped.
void CheckCases(SceneChecks& checks) {
    const Object* list = checks.scene().world().Find(well_known::kItemsList);
    const Items* catalogue = list ? list->GetComponent<Items>() : nullptr;
    const std::size_t lastLevel = LastNumberedLevel(checks.scene());
    for (const CaseBttn* c : checks.scene().All<CaseBttn>()) {
        CheckButton(checks, *c);
        if (catalogue) CheckPools(checks, *c, *catalogue);
        // With a longest threshold list of 20 entries, level 20 passes and 21 is reported.
        if (c->lvlOpenCase > static_cast<std::int32_t>(lastLevel))
            checks.Report(
                c->gameObject(), "CaseBttn.lvlOpenCase", "is " + std::to_string(c->lvlOpenCase),
                "a level from 0 to " + std::to_string(lastLevel) + ", the last the level thresholds give");
        if (const Object* panel = c->panelOpenCase.get())
            CheckPanel(checks, *panel);
        else
            checks.Report(c->gameObject(), "CaseBttn.panelOpenCase", "names no object", "the case panel");
    }
}

}  // namespace lootline
