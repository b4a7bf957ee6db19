// The contract and crafting pages, their item lists and the catalogue that contracts draw from.

#include <string>

#include "app/commands/scene_checks.h"
#include "game_common/well_known.h"
#include "minigames/contract_odds.h"
#include "minigames/contract_odds_view.h"
#include "minigames/contracts.h"
#include "minigames/craft.h"
#include "minigames/craft_odds_view.h"
#include "minigames/craft_slots.h"
#include "minigames/load_drop.h"
#include "minigames/systems_craft.h"
#include "platform/audio.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// Returns null, without a report, when the scene has no items list or the list carries no Items.
// Callers then leave out the checks that need a catalogue.
const Items* Catalogue(SceneChecks& checks) {
    const Object* list = checks.scene().world().Find(well_known::kItemsList);
    return list ? list->GetComponent<Items>() : nullptr;
}

// The item lists of both pages: a template cloned per inventory entry, whose tap marks it.
void CheckItemLists(SceneChecks& checks) {
    for (const LoadDrop* list : checks.scene().All<LoadDrop>()) {
        const Object* templ = checks.Names(list->gameObject(), "LoadDrop.bttnCrafting", list->bttnCrafting,
                                           "the item button template");
        // There is nothing to examine without a template, so the loop goes on to the next list.
        if (!templ) continue;
        checks.Carries<Image>(templ, "LoadDrop.bttnCrafting");
        checks.Carries<Drop>(templ, "LoadDrop.bttnCrafting");
        checks.Carries<Button>(templ, "LoadDrop.bttnCrafting");
        checks.Child(*templ, "True", "LoadDrop.bttnCrafting");
    }
}

// Each side's runs of accepted amounts that its window finds no item for, as warnings: the
// game refuses such a contract, and the player loses nothing, but meets a refusal.
void CheckContractWindows(SceneChecks& checks, const Object& page, const Items& catalogue) {
    // Each side is tested against its own price window. For an amount of 100 the dearer side needs
    // an item priced above 100 and up to 150, the cheaper side one above 50 and up to 100.
    for (const bool dearer : {true, false}) {
        // A gap arrives as a run with its two ends, so it gives one warning and not one for each
        // amount inside it.
        for (const AmountRange& run : AmountsWithEmptySide(catalogue, dearer)) {
            checks.Warn(page, "",
                        std::string(dearer ? "the dearer" : "the cheaper") +
                            " side finds no catalogue item for the amounts " + std::to_string(run.from) +
                            " to " + std::to_string(run.to),
                        std::string("an item priced ") +
                            (dearer ? "above the amount and at most half as much again"
                                    : "above half the amount and at most the amount") +
                            ", or the game refuses these contracts whenever it draws that side");
        }
    }
}

// Tests the length of both panel lists and then the entries they do have. A list that is too short
// therefore still gets its entries checked, and one pass shows both kinds of problem.
void CheckContractPage(SceneChecks& checks, const Object& page, const Contracts& contracts) {
    checks.Names(page, "Contracts.contentPanel", contracts.contentPanel, "the item list's content");
    checks.Names(page, "Contracts.pricentText", contracts.pricentText, "the amount label");
    const std::vector<ObjectRef>& won = contracts.win.winDropPanel;
    const std::vector<ObjectRef>& traded = contracts.win.contraktPanel;
    if (won.size() < 2)
        checks.Report(page, "Contracts.win.winDropPanel", HasEntries(won.size()),
                      "2: the win panel's two parts, the won picture in the first");
    if (traded.size() < 2)
        checks.Report(page, "Contracts.win.contraktPanel", HasEntries(traded.size()),
                      "2: the contract panel's two parts");
    for (std::size_t i = 0; i < won.size(); ++i)
        checks.Names(page, "Contracts.win.winDropPanel[" + std::to_string(i) + "]", won[i],
                     "a part of the win panel");
    for (std::size_t i = 0; i < traded.size(); ++i)
        checks.Names(page, "Contracts.win.contraktPanel[" + std::to_string(i) + "]", traded[i],
                     "a part of the contract panel");
    // An empty list or an unset first entry has no children to look for, so both are ruled out
    // before won[0] is dereferenced.
    if (!won.empty() && won[0])
        checks.Carries<Image>(
            checks.Child(*won[0], "Viewport/Content/Drop/Drop", "Contracts.win.winDropPanel[0]"),
            "Contracts.win.winDropPanel[0]");
    // The four messages are looked up by path inside the error panel, so they are only searched
    // for once the panel itself is there.
    if (const Object* errors = checks.Names(page, "Contracts.erorContractPanel", contracts.erorContractPanel,
                                            "the error panel")) {
        for (const char* message :
             {"Panel/TextEror1", "Panel/TextEror2", "Panel/TextEror3", "Panel/TextEror4"})
            checks.Child(*errors, message, "Contracts.erorContractPanel");
    }
}

// Uses two kinds of check: references held in fields go through Names, while parts expected at
// fixed paths under the page go through Child. Moving or renaming one of the latter in the scene
// needs the same change here.
void CheckCraftPage(SceneChecks& checks, const Object& page, const SystemsCraft& crafting) {
    checks.Names(page, "SystemsCraft.percent", crafting.percent, "the chance label");
    // Only the number of messages is tested; that the success message comes first is left to
    // whoever edits the scene.
    if (crafting.messagesWinEnaOver.size() < 2)
        checks.Report(page, "SystemsCraft.messagesWinEnaOver", HasEntries(crafting.messagesWinEnaOver.size()),
                      "at least 2: the success message, then the failure message");
    checks.Child(page, "ItemsCraft", "SystemsCraft");
    checks.Child(page, "PanelCrafting", "SystemsCraft");
    checks.Child(page, "PanelEror/Panel/TextEror1", "SystemsCraft");
    checks.Child(page, "PanelEror/Panel/TextEror2", "SystemsCraft");
    // The picture and the price label are looked up relative to the result panel, so they are
    // skipped when the panel is not found.
    if (const Object* result = checks.Child(page, "PanelCraftingResult", "SystemsCraft")) {
        checks.Carries<Image>(checks.Child(*result, "WinDrop/Viewport/Content/Drop/Drop", "SystemsCraft"),
                              "SystemsCraft");
        checks.Carries<Text>(checks.Child(*result, "Items/PricentText", "SystemsCraft"), "SystemsCraft");
    }
}

// Checks one recipe button. A null catalogue leaves out only the range test of the item index; the
// picture, the price label and the panel are checked either way. With 10 catalogue items, indexes
// 0 to 9 pass.
void CheckRecipe(SceneChecks& checks, const Craft& recipe, const Items* catalogue) {
    const Object& at = recipe.gameObject();
    if (catalogue && (recipe.itemsIdCrafting < 0 ||
                      static_cast<std::size_t>(recipe.itemsIdCrafting) >= catalogue->item.size()))
        checks.Report(at, "Craft.itemsIdCrafting", "is " + std::to_string(recipe.itemsIdCrafting),
                      "an item index from 0 to " + std::to_string(catalogue->item.size() - 1));
    checks.Names(at, "Craft.itemsCraftingImage", recipe.itemsCraftingImage, "the target's picture");
    checks.Names(at, "Craft.itemsCraftingText", recipe.itemsCraftingText, "the target's price label");
    // The picture's path starts at the panel the recipe refers to, not at the recipe's own object.
    if (const Object* panel =
            checks.Names(at, "Craft.panelCrafting", recipe.panelCrafting, "the crafting panel"))
        checks.Carries<Image>(checks.Child(*panel, "Items/ItemsImage", "Craft.panelCrafting"),
                              "Craft.panelCrafting");
}

void CheckContracts(SceneChecks& checks) {
    Object* page = checks.WellKnown(well_known::kContractPage, "the contract page's Contracts");
    const Contracts* contracts = checks.Carries<Contracts>(page, "");
    // page is dereferenced below, which relies on this return: a Contracts can only have been
    // found on a page that exists.
    if (!contracts) return;
    CheckContractPage(checks, *page, *contracts);
    for (const ContractOddsView* view : checks.scene().All<ContractOddsView>()) {
        const Object& at = view->gameObject();
        // The view must sit on an object that carries Contracts itself; having one elsewhere in
        // the scene does not satisfy this.
        checks.Carries<Contracts>(&at, "ContractOddsView");
        checks.Names(at, "ContractOddsView.dearerText", view->dearerText, "the dearer side's label");
        checks.Names(at, "ContractOddsView.cheaperText", view->cheaperText, "the cheaper side's label");
    }
    // Comes last and depends on the catalogue, so without one the page and its views are still
    // checked.
    if (const Items* catalogue = Catalogue(checks)) CheckContractWindows(checks, *page, *catalogue);
}

// Goes on when the page or its SystemsCraft is not found, unlike CheckContracts: the recipes, slot
// frames and odds views are gathered from the whole scene and do not need the page.
void CheckCrafting(SceneChecks& checks) {
    Object* page = checks.WellKnown(well_known::kCraftPage, "the crafting page's SystemsCraft");
    if (const SystemsCraft* crafting = checks.Carries<SystemsCraft>(page, ""))
        CheckCraftPage(checks, *page, *crafting);
    const Items* catalogue = Catalogue(checks);
    for (const Craft* recipe : checks.scene().All<Craft>()) CheckRecipe(checks, *recipe, catalogue);
    for (const CraftSlots* frames : checks.scene().All<CraftSlots>()) {
        const Object& at = frames->gameObject();
        // The number of pictures has to equal kSlots, with extra ones reported too. The expected
        // text spells the number out, so a change of kSlots has to be carried into it. The entries
        // are checked whatever the length.
        if (frames->slots.size() != SystemsCraft::kSlots)
            checks.Report(at, "CraftSlots.slots", HasEntries(frames->slots.size()),
                          "exactly 5, one picture for each crafting slot");
        for (std::size_t i = 0; i < frames->slots.size(); ++i)
            checks.Names(at, "CraftSlots.slots[" + std::to_string(i) + "]", frames->slots[i],
                         "a slot's picture");
    }
    for (const CraftOddsView* view : checks.scene().All<CraftOddsView>()) {
        const Object& at = view->gameObject();
        checks.Names(at, "CraftOddsView.exactText", view->exactText, "the exact chance label");
        checks.Names(at, "CraftOddsView.failureText", view->failureText,
                     "the label of what a failure gives back");
    }
}

}  // namespace

// Decides from the components present which pages the scene must have, so a scene is not asked for
// a mini-game it does not use. The item lists and the click sound serve both pages and are checked
// once if either is in use.
void CheckMinigames(SceneChecks& checks) {
    const bool contracts = !checks.scene().All<Contracts>().empty();
    // A Craft recipe alone is enough to demand the crafting page, so a scene that has recipes but
    // lost its SystemsCraft is still checked.
    const bool crafting = !checks.scene().All<SystemsCraft>().empty() || !checks.scene().All<Craft>().empty();
    if (contracts) CheckContracts(checks);
    if (crafting) CheckCrafting(checks);
    if (!contracts && !crafting) return;  // a scene without the mini-games
    CheckItemLists(checks);
    // The item buttons and the recipe buttons click with it.
    checks.Carries<AudioSource>(checks.WellKnown(well_known::kCategoriesSystems, "the click sound"), "");
}

}  // namespace lootline
