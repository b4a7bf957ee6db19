#include "app/commands/minigame_odds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/commands/odds_command.h"
#include "app/commands/tool_scene.h"
#include "game_common/well_known.h"
#include "minigames/choice_color.h"
#include "minigames/contract_odds.h"
#include "minigames/contracts.h"
#include "minigames/craft.h"
#include "minigames/systems_craft.h"
#include "minigames/twich.h"
#include "minigames/wheel_odds_text.h"
#include "platform/widgets.h"
#include "player_data/inventory_store.h"
#include "player_data/items.h"
#include "player_data/owned_items.h"
#include "shell/drop_button.h"

namespace lootline {
namespace {

const Items& CatalogueOf(ToolScene& scene) {
    return *scene.world().Find(well_known::kItemsList)->GetComponent<Items>();
}
InventoryStore& InventoryOf(ToolScene& scene) { return InventoryStore::Of(scene.world().platform()); }

// The catalogue index whose price times `copies` comes nearest `amount`, among those for which
// `fits` holds.
template <class Fits>
std::optional<std::int32_t> NearestStake(const Items& catalogue, std::int64_t amount, int copies, Fits fits) {
    std::optional<std::int32_t> best;
    for (std::size_t i = 0; i < catalogue.item.size(); ++i) {
        const std::int64_t total = std::int64_t{catalogue.item[i].itemsPricent} * copies;
        if (!fits(total)) continue;
        if (!best || std::llabs(total - amount) <
                         std::llabs(std::int64_t{catalogue.item[*best].itemsPricent} * copies - amount))
            best = static_cast<std::int32_t>(i);
    }
    return best;
}

// The player owns `copies` of the item, and nothing else.
std::vector<std::int32_t> Stake(InventoryStore& inventory, std::int32_t item, int copies) {
    std::vector<std::int32_t> ids;
    for (int k = 0; k < copies; ++k) {
        InventoryDrop entry = inventory.NewInventoryEntry(item);
        inventory.SaveInventory(std::move(entry));
    }
    inventory.ScanEntries([&](std::int32_t idSaveItems, std::int32_t) { ids.push_back(idSaveItems); });
    return ids;
}

// What the inventory holds now, by save id and item.
std::vector<std::pair<std::int32_t, std::int32_t>> Holdings(InventoryStore& inventory) {
    std::vector<std::pair<std::int32_t, std::int32_t>> held;
    inventory.ScanEntries([&](std::int32_t idSaveItems, std::int32_t idItems) {
        held.push_back({idSaveItems, idItems});
    });
    return held;
}

void Forget(InventoryStore& inventory) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, item] : Holdings(inventory)) ids.push_back(id);
    if (!ids.empty()) DeleteEntries(inventory, ids);
}

// Taps every button of an item list, as the player marks them.
template <class Tap>
void TapAll(Object& list, Tap tap) {
    for (std::size_t i = 0; i < list.childCount(); ++i) tap(*list.child(i).GetComponent<DropButton>());
}

// Crafts five of `stake` for the recipe `n` times, each from a freshly opened page, and counts
// a success or the slot that came back.
Observed SimulateCrafts(const OddsRequest& request, const std::string& recipeObject, std::int32_t stake,
                        std::int32_t chance, std::uint32_t seed) {
    ToolScene scene(request.scene, seed);
    InventoryStore& inventory = InventoryOf(scene);
    Object& page = *scene.world().Find(well_known::kCraftPage);
    SystemsCraft& crafting = *page.GetComponent<SystemsCraft>();
    Craft& recipe = *scene.world().Find(recipeObject)->GetComponent<Craft>();
    Object& panel = *page.Find("PanelCrafting");
    Object& list = *panel.Find("List/Content");
    Observed seen;
    const double success = static_cast<double>(SucceedingCraftRolls(chance)) / kCraftRolls;
    seen.outcomes.push_back("success");
    seen.chances.push_back(success);
    for (std::int32_t k = 0; k < kKeptSlotChoices; ++k) {
        seen.outcomes.push_back("failure, slot " + std::to_string(k + 1) + " back");
        seen.chances.push_back((1 - success) / kKeptSlotChoices);
    }
    seen.counts.assign(seen.outcomes.size(), 0);
    Forget(inventory);
    for (std::int64_t n = 0; n < request.simulate; ++n) {
        Stake(inventory, stake, static_cast<int>(SystemsCraft::kSlots));
        page.SetActive(true);
        recipe.Gocrafting();
        panel.SetActive(true);
        // The list's buttons of the items gone since it last showed leave at the end of the frame.
        scene.world().Frame();
        TapAll(list, [](DropButton& drop) { drop.Craft(); });
        std::array<std::int32_t, SystemsCraft::kSlots> slots{};
        for (std::size_t i = 0; i < SystemsCraft::kSlots; ++i)
            slots[i] = crafting.dropCraft[i]->GetComponent<Drop>()->idSaveItems;
        crafting.Crafting();
        const auto held = Holdings(inventory);
        for (std::size_t i = 0; i < SystemsCraft::kSlots && held.size() == 1; ++i) {
            if (held[0].first == slots[i]) ++seen.counts[1 + i];
        }
        if (held.size() == 1 && held[0].second == recipe.itemsIdCrafting && held[0].first > slots.back())
            ++seen.counts[0];
        Forget(inventory);
        page.SetActive(false);
    }
    seen.test = TestCounts(seen.counts, seen.chances);
    return seen;
}

// Trades three of `stake` `n` times, each from a freshly opened page, and counts the item won
// or the refusal.
Observed SimulateContracts(const OddsRequest& request, const ContractOdds& odds) {
    ToolScene scene(request.scene, request.seed);
    InventoryStore& inventory = InventoryOf(scene);
    Object& page = *scene.world().Find(well_known::kContractPage);
    Contracts& contracts = *page.GetComponent<Contracts>();
    Object& list = *contracts.contentPanel;
    Observed seen;
    double refused = 0;
    for (const ContractSide& side : odds.sides) {
        if (side.candidates.empty()) refused += side.chance;
        for (const std::int32_t item : side.candidates) {
            seen.outcomes.push_back("item " + std::to_string(item));
            seen.chances.push_back(side.chance / static_cast<double>(side.candidates.size()));
        }
    }
    seen.outcomes.push_back("refused");
    seen.chances.push_back(refused);
    seen.counts.assign(seen.outcomes.size(), 0);
    Forget(inventory);
    for (std::int64_t n = 0; n < request.simulate; ++n) {
        Stake(inventory, odds.stakeItem, kLeastContractItems);
        page.SetActive(true);
        scene.world().Frame();
        TapAll(list, [](DropButton& drop) { drop.Contracts(); });
        contracts.ContractsGo();
        const auto held = Holdings(inventory);
        if (held.size() == static_cast<std::size_t>(kLeastContractItems))
            ++seen.counts.back();
        else if (held.size() == 1) {
            for (std::size_t k = 0; k + 1 < seen.outcomes.size(); ++k) {
                if (seen.outcomes[k] == "item " + std::to_string(held[0].second)) ++seen.counts[k];
            }
        }
        Forget(inventory);
        page.SetActive(false);
    }
    seen.test = TestCounts(seen.counts, seen.chances);
    return seen;
}

}  // namespace

std::vector<RecipeOdds> OddsOfRecipes(ToolScene& scene, const OddsRequest& request) {
    const Items& catalogue = CatalogueOf(scene);
    std::int32_t dearest = 0;
    for (const ItemsParanetrs& item : catalogue.item) dearest = std::max(dearest, item.itemsPricent);
    std::vector<RecipeOdds> recipes;
    for (const Craft* recipe : scene.All<Craft>()) {
        RecipeOdds odds;
        odds.object = PathOf(recipe->gameObject());
        odds.target = recipe->itemsIdCrafting;
        odds.targetPrice = catalogue.At(recipe->itemsIdCrafting).itemsPricent;
        odds.bands = CraftChanceBands(odds.targetPrice, std::int64_t{dearest} * SystemsCraft::kSlots);
        // Five items worth about half the target: a chance clear of both ends.
        odds.stakeItem =
            *NearestStake(catalogue, odds.targetPrice / 2, 5, [](std::int64_t total) { return total > 0; });
        odds.stakeChance =
            CraftChance(std::int64_t{catalogue.At(odds.stakeItem).itemsPricent} * 5, odds.targetPrice);
        // A seed of each recipe's own, so that recipes of the same chance do not repeat one draw.
        if (request.simulate > 0)
            odds.simulation = SimulateCrafts(request, odds.object, odds.stakeItem, odds.stakeChance,
                                             request.seed + static_cast<std::uint32_t>(recipes.size()));
        recipes.push_back(std::move(odds));
    }
    return recipes;
}

std::optional<ContractOdds> OddsOfContract(ToolScene& scene, const OddsRequest& request) {
    if (!scene.world().Find(well_known::kContractPage)) return std::nullopt;
    const Items& catalogue = CatalogueOf(scene);
    const auto stake = NearestStake(catalogue, request.amount, kLeastContractItems, [](std::int64_t total) {
        return total >= kLeastContractAmount && total <= kMostContractAmount;
    });
    if (!stake) return std::nullopt;
    ContractOdds odds;
    odds.stakeItem = *stake;
    odds.amount = std::int64_t{catalogue.At(*stake).itemsPricent} * kLeastContractItems;
    for (const bool dearer : {true, false}) {
        const PriceWindow window = WindowOf(odds.amount, dearer);
        odds.sides[dearer ? 0 : 1] = {dearer, dearer ? DearerSideChance() : 1 - DearerSideChance(),
                                      window.floor, window.ceiling, CandidatesOf(catalogue, window)};
    }
    if (request.simulate > 0) odds.simulation = SimulateContracts(request, odds);
    return odds;
}

// The wheel turns by its own Turn, frame by frame, and the pointer settles by the contacts that
// the scene's physics reports, as in play; but physics only looks while the last sectors pass.
// The pointer names the sector whose contact began last, so what it touched before then cannot
// decide anything; and a look every half of the narrowest sector's turn misses no sector the
// pointer passes, so the contacts that begin are the ones that began in play.
Observed SimulateSpins(const OddsRequest& request, const std::vector<ColorOdds>& colours) {
    ToolScene scene(request.scene, request.seed);
    Twich& wheel = *scene.All<Twich>().front();
    double widest = 0, narrowest = 360;
    for (const WheelSector& sector : SectorsOf(wheel.gameObject())) {
        widest = std::max(widest, sector.degrees);
        narrowest = std::min(narrowest, sector.degrees);
    }
    // The pointer enters at least one more sector after its first look, wherever that left it.
    const double lastDegrees = widest + narrowest;
    const double lookEvery = narrowest / 2;
    // The wheel's page and every page above it show, as the bet shows them.
    Object& page = *wheel.gameObject().parent();
    for (Object* up = &page; up; up = up->parent()) up->SetActive(true);
    const float dt = scene.world().platform().time.DeltaTime();
    Observed seen;
    for (const ColorOdds& c : colours) {
        seen.outcomes.push_back(c.name);
        seen.chances.push_back(c.share);
    }
    seen.outcomes.push_back("no colour of the bet page");
    seen.chances.push_back(0);
    seen.counts.assign(seen.outcomes.size(), 0);
    // Every spin from the angle the scene gives the wheel, as after a fresh start: from one rest
    // angle a wheel whose stops depend on it alone pays its colours unevenly, which spins that
    // begin where the last one ended would hide.
    const float rest = wheel.gameObject().rect().rotation;
    for (std::int64_t n = 0; n < request.simulate; ++n) {
        page.SetActive(false);
        wheel.gameObject().rect().rotation = rest;
        page.SetActive(true);
        auto left = [&] { return double{wheel.scrollSpeed} * wheel.scrollSpeed / (2 * wheel.velocity); };
        while (left() > lastDegrees) wheel.Turn(dt);
        double sinceLook = lookEvery;
        while (wheel.scrollSpeed > 0) {
            sinceLook += double{wheel.scrollSpeed} * dt;
            wheel.Turn(dt);
            if (sinceLook >= lookEvery || wheel.scrollSpeed == 0) {
                scene.world().Frame();
                sinceLook = 0;
            }
        }
        const std::string landed = wheel.LandedOn().value_or("");
        std::size_t k = 0;
        while (k + 1 < seen.outcomes.size() && seen.outcomes[k] != landed) ++k;
        ++seen.counts[k];
    }
    seen.test = TestCounts(seen.counts, seen.chances);
    return seen;
}

std::vector<ColorOdds> OddsOfWheel(ToolScene& scene) {
    const std::vector<Twich*> wheels = scene.All<Twich>();
    std::vector<ColorOdds> colors;
    if (wheels.empty()) return colors;
    const std::vector<WheelSector> sectors = SectorsOf(wheels.front()->gameObject());
    for (const ChoiceColor* choices : scene.All<ChoiceColor>()) {
        const Object& buttons = choices->gameObject();
        for (std::size_t i = 0; i < buttons.childCount(); ++i) {
            const std::string& name = buttons.child(i).name();
            colors.push_back({name, ShareOf(sectors, name), PayoutOf(name), ReturnOf(sectors, name)});
        }
    }
    return colors;
}

}  // namespace lootline
