// The shipped game answering the player, played as a player plays it: the rate prompt that
// waits for a quiet moment, a language switch that changes every text at once, the strip that
// comes to rest with its won item in the middle of the pointer, a dear win that asks before it
// is sold, and the toasts that confirm what was done.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_opening/open_case.h"
#include "case_opening/scroll_script.h"
#include "engine/headless/recording_ad_service.h"
#include "engine/headless/recording_audio.h"
#include "platform/ad_service.h"
#include "platform/physics.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "shell/vote_merket.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kOpen = kPanel + "/CaseOpner/Open";
const std::string kCase1 = "Canvas/Center/Cases/List/Case1";
const std::string kVote = "Canvas/VotePanel";
const std::string kRoulette = "Canvas/Center/MiniGamesRoulette";
const std::string kToast = "Canvas/Toast";
// UI units to a world unit: the canvas is 1920 units and 10 world units high.
constexpr float kUnitsPerWorldUnit = 192;

class Player : public ShippedPlayer {
public:
    using ShippedPlayer::ShippedPlayer;

    VoteMerket& vote() { return *At("Adverts").GetComponent<VoteMerket>(); }
    OpenCase& draw() { return *At(kPanel).GetComponent<OpenCase>(); }
    engine::RecordingAdService& ads() {
        return static_cast<engine::RecordingAdService&>(*game.world->services().ads);
    }
    std::string Toast() { return Shown(kToast) ? TextAt(kToast + "/Text") : ""; }
    // The newest line of the toast.
    std::string LastToast() {
        const std::string shown = Toast();
        return shown.substr(shown.rfind('\n') + 1);
    }

    // Frames until `path` shows, at most `seconds` of game time; each frame, `check` runs.
    template <class Check>
    bool Until(const std::string& path, float seconds, Check&& check) {
        for (int frame = 0; frame < seconds * 60 && !Shown(path); ++frame) {
            game.Frames(1);
            check();
        }
        return Shown(path);
    }
    bool Until(const std::string& path, float seconds) {
        return Until(path, seconds, [] {});
    }

    // Every text a player sees now, by object path.
    std::map<std::string, std::string> VisibleTexts() {
        std::map<std::string, std::string> texts;
        for (std::size_t i = 0; i < game.world->rootCount(); ++i) Collect(game.world->root(i), "", texts);
        return texts;
    }

private:
    static void Collect(Object& object, const std::string& parent,
                        std::map<std::string, std::string>& texts) {
        if (!object.activeSelf()) return;
        const std::string path = parent.empty() ? object.name() : parent + "/" + object.name();
        if (const Text* text = object.GetComponent<Text>(); text && !text->text.empty())
            texts[path] = text->text;
        for (std::size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), path, texts);
    }
};

TEST(RatePrompt, WaitsThroughTheStripTheWinAndTheWheelAndComesAtTheFirstQuietFrame) {
    Player player(SystemLanguageKind::Other, 3);
    ASSERT_EQ(player.vote().timeVote, 600);
    auto never = [&] { ASSERT_FALSE(player.Shown(kVote)) << "the prompt showed while the game was busy"; };

    // Due a second into a draw: neither the strip nor the win view, however long it stays, shows it.
    player.Tap(kCase1);
    player.Tap(kOpen);
    player.vote().timer = player.vote().timeVote - 1;
    ASSERT_TRUE(player.Until(kPanel + "/Keep", 20, never));
    for (int frame = 0; frame < 5 * 60; ++frame) {
        player.game.Frames(1);
        never();
    }
    player.Tap(kPanel + "/Keep");
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown(kVote)) << "the first quiet frame after the timer shows the prompt";

    // A tap in the moment it appears does not answer it; a moment later it does.
    EXPECT_THROW(player.Tap(kVote + "/Card/Later"), std::runtime_error);
    player.game.Frames(40);
    player.Tap(kVote + "/Card/Later");
    EXPECT_FALSE(player.Shown(kVote));

    // The same for a spin of the wheel and its result.
    player.Tap("Canvas/NavBar/Games");
    player.Tap("Canvas/Center/Games/Roulette");
    player.game.Frames(1);
    player.Tap(kRoulette + "/Choice/Colors/ColorGreen");
    player.Tap(kRoulette + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
    player.Tap(kRoulette + "/Choice/Bet");
    player.game.Frames(1);
    player.Tap(kRoulette + "/Roulette/Spin");
    player.vote().timer = player.vote().timeVote;
    ASSERT_TRUE(player.Until(kRoulette + "/Roulette/Again", 20, never));
    for (int frame = 0; frame < 3 * 60; ++frame) {
        player.game.Frames(1);
        never();
    }
    player.Tap(kRoulette + "/Roulette/Again");
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown(kVote));
}

TEST(LanguageSwitch, LeavesEveryTextOnScreenAsAPlayerOfTheNewLanguageSeesIt) {
    struct Switch {
        SystemLanguageKind from;
        SystemLanguageKind to;
        std::string button;
    };
    const std::string languages = "Canvas/Center/SettingsPage/Card/Languages/";
    for (const Switch& change : {Switch{SystemLanguageKind::Other, SystemLanguageKind::Russian, "RU"},
                                 Switch{SystemLanguageKind::Russian, SystemLanguageKind::Other, "EN"}}) {
        SCOPED_TRACE(change.button);
        Player switching(change.from, 1);
        Player native(change.to, 1);
        for (Player* player : {&switching, &native}) {
            player->game.Frames(4 * 60);  // past the loading screen
            // A toast on screen as well: the promo code field left empty.
            player->Tap("Canvas/NavBar/Menu");
            player->Tap("Canvas/Center/Menu/Card/Promo");
            player->Tap("Canvas/Center/Promo/Card/Activate");
            player->Tap("Canvas/NavBar/Menu");
            player->Tap("Canvas/Center/Menu/Card/Settings");
        }
        const std::map<std::string, std::string> before = switching.VisibleTexts();
        switching.Tap(languages + change.button);
        native.Tap(languages + change.button);
        const std::map<std::string, std::string> after = switching.VisibleTexts();
        EXPECT_NE(before, after);
        EXPECT_EQ(after, native.VisibleTexts());
        EXPECT_FALSE(switching.Toast().empty());
    }
}

// The pointer colours of the strip, by rarity.
Color PointerColor(ItemsParanetrs::ComponentType rarity) {
    using enum ItemsParanetrs::ComponentType;
    switch (rarity) {
        case Blue: return {0, 0, 1, 1};
        case VioletBlue: return {0.8f, 0, 1, 1};
        case Purple: return {1, 0, 1, 1};
        case Red: return {1, 0, 0, 1};
        case Amber: return {1, 235.0f / 255, 4.0f / 255, 1};
    }
    return {};
}

TEST(StripRest, TheWonItemIsTheOneUnderThePointerAtRestAndEndsInItsMiddle) {
    int draws = 0;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Player player(SystemLanguageKind::Other, seed);
        player.At("Camera").GetComponent<Coins>()->AddCoins(100000);
        player.Tap(kCase1);
        for (int round = 0; round < 5; ++round, ++draws) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", draw " + std::to_string(round));
            player.Tap(kOpen);
            const ScrollScript& strip = *player.At(kPanel + "/Sp/Lenta").GetComponent<ScrollScript>();
            Object* atRest = nullptr;
            auto watch = [&] {
                if (!player.draw().open) return;
                const auto hit = player.game.platform().physics.Raycast({0, -1}, {0, 1});
                if (strip.scrollSpeed != 0 || !hit) {
                    ASSERT_EQ(atRest, nullptr) << "the strip moved on after it came to rest";
                    return;
                }
                if (!atRest) atRest = &hit->object();
                ASSERT_EQ(&hit->object(), atRest) << "the ease brought another item under the pointer";
            };
            ASSERT_TRUE(player.Until(kPanel + "/Keep", 20, watch));
            Object* won = player.draw().winObject.get();
            ASSERT_NE(won, nullptr);
            EXPECT_EQ(won, atRest);
            EXPECT_LT(std::abs(won->worldPosition().x) * kUnitsPerWorldUnit, 2.0f);
            const ItemsParanetrs& item = player.Catalogue(won->GetComponent<Drop>()->idItems);
            EXPECT_EQ(player.At(kPanel + "/Sp/ArrowTop").GetComponent<Image>()->color,
                      PointerColor(item.color));
            EXPECT_EQ(player.At(kPanel + "/Sp/ArrowBottom").GetComponent<Image>()->color,
                      PointerColor(item.color));
            player.Tap(kPanel + "/Keep");
        }
    }
    EXPECT_EQ(draws, 30);
}

TEST(WinView, ALegendaryWinIsNamedShownInItsColourWithRaysAndASoundAndWaitsBeforeItsButtons) {
    struct Case {
        SystemLanguageKind device;
        std::string name, rarity;
    };
    for (const Case& language : {Case{SystemLanguageKind::Other, "Amber Relic", "Legendary"},
                                 Case{SystemLanguageKind::Russian, "Янтарная реликвия", "Легендарный"}}) {
        // Seed 28 draws a legendary item first from the Dock Crate, opened after the loading screen.
        Player player(language.device, 28);
        player.game.Frames(4 * 60);
        player.Tap(kCase1);
        player.Tap(kOpen);
        ASSERT_TRUE(player.Until(kPanel + "/WinDrop", 20));
        EXPECT_EQ(player.TextAt(kPanel + "/WinDrop/Name"), language.name);
        EXPECT_EQ(player.TextAt(kPanel + "/WinDrop/Rarity"), language.rarity);
        EXPECT_TRUE(player.Shown(kPanel + "/WinDrop/Burst"));
        const Color gold = player.At(kPanel + "/WinDrop/Glow").GetComponent<Image>()->color;
        EXPECT_EQ(player.At(kPanel + "/WinDrop/Burst").GetComponent<Image>()->color, gold);
        EXPECT_GT(gold.r, 0.9f);
        EXPECT_GT(gold.g, 0.8f);
        EXPECT_LT(gold.b, 0.2f);
        const auto& played = static_cast<engine::RecordingAudio&>(player.game.platform().audio).played();
        EXPECT_EQ(std::count_if(played.begin(), played.end(),
                                [](const auto& p) { return p.clip == "win_legendary"; }),
                  1);

        // The item stands alone for over a second before KEEP and SELL come.
        EXPECT_FALSE(player.Shown(kPanel + "/Keep"));
        player.game.Frames(60);
        EXPECT_FALSE(player.Shown(kPanel + "/Sell"));
        ASSERT_TRUE(player.Until(kPanel + "/Keep", 0.5f));
        EXPECT_TRUE(player.Shown(kPanel + "/Sell"));
    }
}

TEST(WinSale, ADearWinAsksFirstAndACheapOneSellsAtOnce) {
    Player player(SystemLanguageKind::Other, 2);
    Coins& coins = *player.At("Camera").GetComponent<Coins>();
    player.Tap(kCase1);
    player.Tap(kOpen);
    ASSERT_TRUE(player.Until(kPanel + "/Keep", 20));
    const ItemsParanetrs& won = player.Catalogue(player.draw().winObject->GetComponent<Drop>()->idItems);
    // Against a free case, any win is worth more than ten times its price.
    const std::int32_t price = player.draw().pricentCase;
    player.draw().pricentCase = 0;
    const std::int32_t before = coins.CoinsLoad();
    player.Tap(kPanel + "/Sell");
    ASSERT_TRUE(player.Shown(kPanel + "/SellConfirm"));
    EXPECT_EQ(player.TextAt(kPanel + "/SellConfirm/Panel/Text"),
              "Sell " + won.nameEN + " for " + std::to_string(won.itemsPricent) + " p?");
    EXPECT_EQ(coins.CoinsLoad(), before);
    player.Tap(kPanel + "/SellConfirm/Panel/No");
    EXPECT_FALSE(player.Shown(kPanel + "/SellConfirm"));
    EXPECT_TRUE(player.Shown(kPanel + "/WinDrop"));
    player.Tap(kPanel + "/Sell");
    player.Tap(kPanel + "/SellConfirm/Panel/Yes");
    EXPECT_EQ(coins.CoinsLoad(), before + won.itemsPricent);
    EXPECT_FALSE(player.Shown(kPanel + "/WinDrop"));
    EXPECT_FALSE(player.Shown(kPanel + "/SellConfirm"));
    EXPECT_EQ(player.Toast(), "+" + std::to_string(won.itemsPricent) + " p");
    player.draw().pricentCase = price;

    // A win of the common rarities worth less than ten prices sells with one tap.
    for (int round = 0; round < 10; ++round) {
        player.Tap(kOpen);
        ASSERT_TRUE(player.Until(kPanel + "/Keep", 20));
        const ItemsParanetrs& next = player.Catalogue(player.draw().winObject->GetComponent<Drop>()->idItems);
        const bool dear = next.itemsPricent > 10 * price || next.color >= ItemsParanetrs::ComponentType::Red;
        player.Tap(kPanel + "/Sell");
        EXPECT_EQ(player.Shown(kPanel + "/SellConfirm"), dear) << next.nameEN;
        if (dear) player.Tap(kPanel + "/SellConfirm/Panel/Yes");
        EXPECT_FALSE(player.Shown(kPanel + "/WinDrop"));
    }
}

TEST(Toasts, KeepSellLevelAdvertAndPromoAreConfirmedInThePlayersLanguageAndFade) {
    struct Language {
        SystemLanguageKind device;
        std::string kept, levelReached, unlocked, paid, skipped, nextIn, emptyCode;
    };
    const Language languages[] = {
        {SystemLanguageKind::Other, "Kept: ", "Level 2 reached!", "Level 2: Sailor's Chest unlocked",
         "+5000 p for watching the advert", "Advert closed before its end: no reward",
         "The next rewarded advert is ready in ", "Type a promo code first"},
        {SystemLanguageKind::Russian, "Забрано: ", "Новый уровень: 2!",
         "Уровень 2: открыт кейс «Сундук моряка»", "+5000 p за просмотр рекламы",
         "Реклама закрыта до конца — награды нет", "Следующая реклама с наградой — через ",
         "Сначала введите промокод"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.kept);
        Player player(language.device, 4);
        const bool russian = language.device == SystemLanguageKind::Russian;

        // Keep names the item and its worth, and fades a little over two seconds later.
        player.Tap(kCase1);
        player.Tap(kOpen);
        ASSERT_TRUE(player.Until(kPanel + "/Keep", 20));
        const ItemsParanetrs& kept = player.Catalogue(player.draw().winObject->GetComponent<Drop>()->idItems);
        player.Tap(kPanel + "/Keep");
        EXPECT_EQ(player.Toast(),
                  language.kept + ItemName(kept, russian) + ", " + std::to_string(kept.itemsPricent) + " p");
        player.game.Frames(2 * 60);
        EXPECT_TRUE(player.Shown(kToast)) << "still fading";
        player.game.Frames(30);
        EXPECT_FALSE(player.Shown(kToast));

        // The award that passes the first threshold shows the new level at once, and its case.
        player.prefs().SetInt("xp", 100);
        player.Tap(kOpen);
        EXPECT_EQ(player.Toast(), language.levelReached + "\n" + language.unlocked);
        EXPECT_EQ(player.prefs().GetInt("LVL"), 2);
        EXPECT_EQ(player.TextAt("Canvas/Center/Menu/Card/Level/LvlText"),
                  std::string(russian ? "Ваш уровень: " : "Your level: ") + "2");
        ASSERT_TRUE(player.Until(kPanel + "/Keep", 20));
        player.SellTheWin();
        EXPECT_EQ(player.Toast().substr(0, 1), "+");

        // Rewarded adverts: paid, cut short, and past three in an hour, the wait.
        player.Tap("Canvas/NavBar/Menu");
        for (int paid = 0; paid < 3; ++paid) {
            player.Tap("Canvas/Center/Menu/Card/Reward");
            ASSERT_TRUE(player.ads().Answer(ShowResult::Finished));
            EXPECT_EQ(player.LastToast(), language.paid);
            if (paid == 0) {
                player.Tap("Canvas/Center/Menu/Card/Reward");
                ASSERT_TRUE(player.ads().Answer(ShowResult::Skipped));
                EXPECT_EQ(player.LastToast(), language.skipped);
            }
        }
        player.game.Frames(90);
        player.Tap("Canvas/Center/Menu/Card/Reward");
        EXPECT_FALSE(player.ads().pending());
        EXPECT_EQ(player.LastToast().substr(0, language.nextIn.size() + 4), language.nextIn + "59:5");
        EXPECT_EQ(player.TextAt("Canvas/Center/Menu/Card/Reward/Label"),
                  std::string(russian ? "ЕЩЁ ЧЕРЕЗ " : "NEXT IN ") + "59:59");

        player.Tap("Canvas/Center/Menu/Card/Promo");
        player.Tap("Canvas/Center/Promo/Card/Activate");
        EXPECT_EQ(player.LastToast(), language.emptyCode);
    }
}

// The script that draws the README's pictures of a legendary win and of the toasts still
// plays as it says, in both languages.
TEST(FeedbackScript, PlaysHeadlessInBothLanguages) {
    for (const std::string locale : {"en_US", "ru_RU"}) {
        TempDir dir;
        const Finished run = RunGame("--headless --seed 28 --locale " + locale + " --data-dir '" + dir.str() +
                                     "' --script '" + kFeedbackScript + "'");
        EXPECT_EQ(run.exitCode, 0) << locale << ": " << run.output;
    }
}

}  // namespace
}  // namespace lootline::testing
