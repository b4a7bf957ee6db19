// The shipped game on a disk that is full for one action at a time: whatever the player does,
// a write that fails is told on the notice in their language, nothing is charged or spent for
// what was not kept, and the game goes on (the same action works once there is room).

#include "support/full_disk.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/recording_ad_service.h"
#include "engine/services/capturing_log.h"
#include "engine/services/seeded_random.h"
#include "platform/ledger.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/player_data_fixture.h"
#include "support/shipped_player.h"

namespace lootline::testing {
namespace {

// Each entry of the action table is a scripted run of taps, and one test plays every entry in both
// languages against a fresh player. The player seeds its files, ledger and preferences first,
// hands the services to the fillable disk, and only then launches the game. The test takes a
// snapshot of the holdings, plays the action while the disk is full, compares, then makes room,
// restarts and plays the same action again. Both comparisons use that first snapshot, so it must
// be taken before the disk is filled.
const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";
const std::string kRoulette = "Canvas/Center/MiniGamesRoulette";
const std::string kInventory = "Canvas/Center/Inventory/List";
const std::string kNotice = "Canvas/Notice";

// A player who owns items enough for every mini-game, on a disk a test can fill.
class Player : public ShippedPlayer {
public:
    explicit Player(const std::string& language) {
        const InventoryEntries entries = OwnedItems({35, 36, 30, 20, 22, 25, 28});
        WriteText(game.dataDir() + "/Date.xml", InventoryText(entries));
        // The opening row grants every item in the inventory file, so the ledger and the file
        // agree before the game first reads them.
        LedgerRow opening{0, StoredName(LedgerAction::OpeningBalance), 0, 0, {}, {}};
        for (const auto& [id, idItems] : entries) opening.granted.push_back({id, idItems});
        game.services.ledger->Write({{}, {opening}, {}, 0});
        // Save ids start at 2, so the seven items take 2 to 8 and the counter is set to 7 + 1 = 8,
        // the highest id in use. Change the item list and this still follows.
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(entries.size()) + 1);
        game.services.prefs->SetString("Language", language);
        disk.Fill(game.services);
        Launch(language == "RU" ? SystemLanguageKind::Russian : SystemLanguageKind::Other, 1);
        game.Frames(10);
        // Added while the test has not yet filled the disk, so these coins are already part of the
        // first snapshot.
        At("Camera").GetComponent<Coins>()->AddCoins(20000);
    }

    // Hides the base class's tap to run one frame after it, so that the page a tap opens is there
    // for the next path.
    void Tap(const std::string& path) {
        ShippedPlayer::Tap(path);
        game.Frames(1);
    }
    void TapItem(const std::string& list, std::size_t index) {
        game.world->Press(*At(list).child(index).GetComponent<Button>());
        game.Frames(1);
    }
    // A hidden notice reads as empty text, which fails the check after the full disk and satisfies
    // the one after the retry.
    std::string Notice() { return Shown(kNotice) ? TextAt(kNotice + "/Panel/Text") : ""; }

    // What the player has: coins, items, rows, actions under way, and two settings.
    struct Held {
        // The defaulted comparison covers every field: one difference makes two snapshots unequal.
        // An action left pending therefore counts as a change, even if coins and items are
        // untouched.
        std::int32_t coins;
        InventoryEntries items;
        std::int64_t rows;
        std::size_t pending;
        std::int32_t avatar;
        std::int32_t background;
        bool operator==(const Held&) const = default;
    };
    Held Holdings() {
        // Filled by position, so the order must follow the fields; the last two share a type, and
        // swapping them would still compile.
        return {At("Camera").GetComponent<Coins>()->CoinsLoad(),
                InventoryFileEntries(game.dataDir()),
                game.platform().ledger.RowCount(),
                game.platform().ledger.Pending().size(),
                prefs().GetInt("Avatar"),
                prefs().GetInt("bg")};
    }

    FullDisk disk;
};

// Every script starts from the navigation bar, because it is played twice: after the launch and
// again after a restart.
const struct {
    const char* action;
    std::function<void(Player&)> play;
} kActions[] = {
    {"a case",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Cases");
         p.Tap("Canvas/Center/Cases/List/Case1");
         p.Tap(kPanel + "/CaseOpner/Open");
     }},
    {"a sale",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Inventory");
         p.Tap(kInventory + "/Content/InvItem");
         p.Tap(kInventory + "/ToSellDrop/Image/Sell");
     }},
    {"a contract",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Games");
         p.Tap("Canvas/Center/Games/Contracts");
         for (std::size_t i = 0; i < 3; ++i) p.TapItem(kContracts + "/List/Content", i);
         p.Tap(kContracts + "/Controls/Go");
     }},
    {"a craft",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Games");
         p.Tap("Canvas/Center/Games/Craft");
         p.Tap(kCraft + "/ItemsCraft/Recipes/Recipe42");
         // Five taps, since a craft needs all five slots filled before Go does anything.
         for (std::size_t i = 0; i < 5; ++i) p.TapItem(kCraft + "/PanelCrafting/List/Content", i);
         p.Tap(kCraft + "/PanelCrafting/Go");
     }},
    {"a spin",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Games");
         p.Tap("Canvas/Center/Games/Roulette");
         // The colour and the staked item are chosen before Bet, and Spin comes last.
         p.Tap(kRoulette + "/Choice/Colors/ColorRed");
         p.Tap(kRoulette + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
         p.Tap(kRoulette + "/Choice/Bet");
         p.Tap(kRoulette + "/Roulette/Spin");
     }},
    {"an advert's reward",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Menu");
         p.Tap("Canvas/Center/Menu/Card/Reward");
         // The test answers in the advert's place. The service is fetched from the running world
         // at each play, so the second play reaches the one in use after the restart. The cast is
         // unchecked and relies on that service being the recording one.
         static_cast<engine::RecordingAdService&>(*p.game.world->services().ads).Answer(ShowResult::Finished);
     }},
    {"an avatar",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Menu");
         p.Tap("Canvas/Center/Menu/Card/Settings");
         p.Tap("Canvas/Center/SettingsPage/Card/Avatars/Avatar3");
     }},
    {"a background",
     [](Player& p) {
         p.Tap("Canvas/NavBar/Menu");
         p.Tap("Canvas/Center/Menu/Card/Settings");
         p.Tap("Canvas/Center/SettingsPage/Card/Backgrounds/Bg4");
     }},
};

// Eight actions in two languages make sixteen players, each built anew so that no action sees what
// another one changed.
TEST(FullDisk, EveryActionWhoseWriteFailsIsToldChargesNothingAndTheGameGoesOn) {
    for (const auto& a : kActions) {
        for (const std::string language : {"EN", "RU"}) {
            SCOPED_TRACE(std::string(a.action) + " in " + language);
            Player player(language);
            const Player::Held before = player.Holdings();
            player.disk.full = true;
            a.play(player);
            // The disk stays full for these frames too, so a write that comes a little after the
            // last tap also fails.
            player.game.Frames(5);
            player.disk.full = false;
            EXPECT_EQ(player.Holdings(), before) << "nothing kept, nothing charged";
            EXPECT_NE(player.Notice().find(language == "RU" ? "Последнее действие не удалось сохранить"
                                                            : "Your last action could not be saved"),
                      std::string::npos)
                << player.Notice();
            // With room again the same action goes through.
            player.ShippedPlayer::Tap(kNotice + "/Panel/Close");
            player.Restart();
            a.play(player);
            player.game.Frames(5);
            // Any one changed field is enough here, as the actions differ in what they touch: an
            // avatar changes a setting, a sale the items.
            EXPECT_NE(player.Holdings(), before) << "the action works once there is room";
            EXPECT_EQ(player.Notice().find("could not be saved"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace lootline::testing
