#include "app/commands/minigame_odds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "app/commands/counts_apart.h"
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
        // Widened before the multiplication, so that several copies of a dear item cannot overflow
        // 32 bits.
        const std::int64_t total = std::int64_t{catalogue.item[i].itemsPricent} * copies;
        if (!fits(total)) continue;
        // A strict comparison keeps the earlier item on a tie. For an amount of 100 and 5 copies,
        // prices 10, 18 and 22 give totals 50, 90 and 110: 18 replaces 10, and 22, equally near,
        // does not replace 18.
        if (!best || std::llabs(total - amount) <
                         std::llabs(std::int64_t{catalogue.item[*best].itemsPricent} * copies - amount))
            best = static_cast<std::int32_t>(i);
    }
    return best;
}

// The player owns `copies` of the item, and nothing else.
void Stake(InventoryStore& inventory, std::int32_t item, int copies) {
    std::vector<std::int32_t> held;
    inventory.ScanEntries([&](std::int32_t idSaveItems, std::int32_t) { held.push_back(idSaveItems); });
    if (!held.empty()) DeleteEntries(inventory, held);
    for (int k = 0; k < copies; ++k) inventory.SaveInventory(inventory.NewInventoryEntry(item));
}

// Taps every button of an item list, as the player marks them.
template <class Tap>
void TapAll(Object& list, Tap tap) {
    for (std::size_t i = 0; i < list.childCount(); ++i) tap(*list.child(i).GetComponent<DropButton>());
}

// The player owns five of `stake`, opens the crafting page, chooses the recipe and puts the five
// into its slots, as a player would; then the page draws `n` crafts at the chance its slots
// gave, and each success or slot that came back is counted.
Observed SimulateCrafts(const OddsRequest& request, const std::string& recipeObject, std::int32_t stake,
                        std::int32_t chance, std::uint32_t seed) {
    ToolScene scene(request.scene, seed);
    InventoryStore& inventory = InventoryOf(scene);
    Object& page = *scene.world().Find(well_known::kCraftPage);
    SystemsCraft& crafting = *page.GetComponent<SystemsCraft>();
    Craft& recipe = *scene.world().Find(recipeObject)->GetComponent<Craft>();
    Object& panel = *page.Find("PanelCrafting");
    Observed seen;
    const double success = static_cast<double>(SucceedingCraftRolls(chance)) / kCraftRolls;
    seen.outcomes.push_back("success");
    seen.chances.push_back(success);
    for (std::int32_t k = 0; k < kKeptSlotChoices; ++k) {
        seen.outcomes.push_back("failure, slot " + std::to_string(k + 1) + " back");
        seen.chances.push_back((1 - success) / kKeptSlotChoices);
    }
    seen.counts.assign(seen.outcomes.size(), 0);
    Stake(inventory, stake, static_cast<int>(SystemsCraft::kSlots));
    page.SetActive(true);
    recipe.Gocrafting();
    panel.SetActive(true);
    TapAll(*panel.Find("List/Content"), [](DropButton& drop) { drop.Craft(); });
    for (std::int64_t n = 0; n < request.simulate; ++n) {
        const SystemsCraft::Roll roll = crafting.Draw();
        // A slot no failure gives back counts as none of the outcomes, and the test departs.
        if (roll.success)
            ++seen.counts[0];
        else if (roll.kept < static_cast<std::size_t>(kKeptSlotChoices))
            ++seen.counts[1 + roll.kept];
    }
    seen.test = TestCounts(seen.counts, seen.chances);
    return seen;
}

// The player owns three of the stake, opens the contract page and marks them, as a player
// would; then the page draws `n` trades at the amount its marks gave, each as from a freshly
// opened page, and the item won or the refusal is counted.
Observed SimulateContracts(const OddsRequest& request, const ContractOdds& odds) {
    ToolScene scene(request.scene, request.seed);
    InventoryStore& inventory = InventoryOf(scene);
    Object& page = *scene.world().Find(well_known::kContractPage);
    Contracts& contracts = *page.GetComponent<Contracts>();
    const Items& catalogue = CatalogueOf(scene);
    Observed seen;
    double refused = 0;
    std::map<std::int32_t, std::size_t> outcomeOf;
    for (const ContractSide& side : odds.sides) {
        if (side.candidates.empty()) refused += side.chance;
        for (const std::int32_t item : side.candidates) {
            outcomeOf.emplace(item, seen.outcomes.size());
            seen.outcomes.push_back("item " + std::to_string(item));
            seen.chances.push_back(side.chance / static_cast<double>(side.candidates.size()));
        }
    }
    seen.outcomes.push_back("refused");
    seen.chances.push_back(refused);
    seen.counts.assign(seen.outcomes.size(), 0);
    Stake(inventory, odds.stakeItem, kLeastContractItems);
    page.SetActive(true);
    TapAll(*contracts.contentPanel, [](DropButton& drop) { drop.Contracts(); });
    for (std::int64_t n = 0; n < request.simulate; ++n) {
        // A freshly opened page holds no candidates yet.
        contracts.idItemsContrack.clear();
        const std::optional<std::int32_t> won = contracts.Draw(catalogue);
        if (!won) {
            ++seen.counts.back();
        } else if (const auto found = outcomeOf.find(*won); found != outcomeOf.end()) {
            ++seen.counts[found->second];
        }
    }
    seen.test = TestCounts(seen.counts, seen.chances);
    return seen;
}

// `spins` spins of the scene's wheel on a scene of its own: how often the pointer named each of
// `outcomes`, the last standing for any name that is none of the others.
// The wheel turns by its own Turn, frame by frame, and the pointer settles by the contacts that
// the scene's physics reports, as in play; but physics only looks while the last sectors pass.
// The pointer names the sector whose contact began last, so what it touched before then cannot
// decide anything; and a look every half of the narrowest sector's turn misses no sector the
// pointer passes, so the contacts that begin are the ones that began in play.
std::vector<std::int64_t> SpinCounts(const std::string& sceneFile, std::uint32_t seed, std::int64_t spins,
                                     const std::vector<std::string>& outcomes) {
    ToolScene scene(sceneFile, seed);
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
    std::vector<std::int64_t> counts(outcomes.size(), 0);
    // Every spin from the angle the scene gives the wheel, as after a fresh start: from one rest
    // angle a wheel whose stops depend on it alone pays its colours unevenly, which spins that
    // begin where the last one ended would hide.
    const float rest = wheel.gameObject().rect().rotation;
    // The page's first frame, in which its components start; from then on only the wheel moves,
    // so each look is the physics of a frame alone.
    scene.world().Frame();
    for (std::int64_t n = 0; n < spins; ++n) {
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
                scene.world().StepPhysics(dt);
                sinceLook = 0;
            }
        }
        const std::string landed = wheel.LandedOn().value_or("");
        std::size_t k = 0;
        while (k + 1 < outcomes.size() && outcomes[k] != landed) ++k;
        ++counts[k];
    }
    return counts;
}

}  // namespace

// Needs at least one item with a price above 0, because the nearest stake is dereferenced without
// a test. For a target of 1000 it looks for five items totalling about 500, that is, a price near
// 100.
std::vector<RecipeOdds> OddsOfRecipes(ToolScene& scene, const OddsRequest& request) {
    const Items& catalogue = CatalogueOf(scene);
    // Five of the dearest item are the highest total the slots can hold, which sets where the
    // chance bands end.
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
        // Added last because the seed uses the number of recipes already finished: with seed 1 the
        // first recipe draws from 1, the second from 2.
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

Observed SimulateSpins(const OddsRequest& request, const std::vector<ColorOdds>& colours) {
    Observed seen;
    for (const ColorOdds& c : colours) {
        seen.outcomes.push_back(c.name);
        seen.chances.push_back(c.share);
    }
    seen.outcomes.push_back("no colour of the bet page");
    seen.chances.push_back(0);
    // Each part spins its share on a scene and a seed of its own; a fixed number of parts, so
    // that a seed gives the same spins on every machine.
    constexpr int kParts = 8;
    seen.counts = CountApart(kParts, [&](int part) {
        const std::int64_t share = request.simulate / kParts + (part < request.simulate % kParts ? 1 : 0);
        return SpinCounts(request.scene, request.seed + static_cast<std::uint32_t>(part), share,
                          seen.outcomes);
    });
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
