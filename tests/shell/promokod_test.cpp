#include "shell/promokod.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless/memory_ledger.h"
#include "engine/services/log_level.h"
#include "shell_panels.h"

namespace lootline::testing {
namespace {

// What one press of the activation button led to.
struct Outcome {
    // Both flags stay false when neither panel opened, as after an empty entry.
    bool success = false;
    bool failure = false;
    std::string message;  // on the panel that shows, if any
    std::int32_t balance = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
        return out << (o.success ? "success " : "") << (o.failure ? "failure " : "") << "\"" << o.message
                   << "\", balance " << o.balance;
    }
};

class PromoGame : public ShellPanels {
public:
    using ShellPanels::ShellPanels;

    Outcome Enter(const std::string& typed) {
        // Activation only opens panels, so without closing them first the result of an earlier
        // entry would be read again.
        At("Canvas/Promo/Success").SetActive(false);
        At("Canvas/Promo/Failure").SetActive(false);
        On<InputField>("Canvas/Promo/Code").text = typed;
        On<Promokod>("Canvas/Promo").ActivationCodes();
        Outcome o{Shown("Canvas/Promo/Success"), Shown("Canvas/Promo/Failure"), "", Balance()};
        if (o.success) o.message = On<Text>("Canvas/Promo/Success/Panel/Nagrada").text;
        // If both panels showed, this text would replace the other, but the two flags would still
        // make the comparison fail.
        if (o.failure) o.message = On<Text>("Canvas/Promo/Failure/Panel/Nagrada").text;
        return o;
    }
};

const std::string kNotFound = "this promo code was not found.";
const std::string kUsed = "the promotional code has been activated previously.";

TEST(PromoCodes, TheEntryIsUpperCasedInThePlayersLocaleAndComparedExactly) {
    // The locale decides the upper case of i: "kiwi" becomes KIWI under en, which is a code, and
    // KİWİ under tr, which is not. "bonus" has no i and works under both.
    const struct {
        const char* locale;
        const char* typed;
        Outcome outcome;
    } cases[] = {
        {"en", "BONUS", {true, false, "you have received 500 р", 600}},
        {"en", "bonus", {true, false, "you have received 500 р", 600}},
        {"ru", "подарок", {true, false, "you have received 700 р", 800}},
        {"ru", "ПоДаРоК", {true, false, "you have received 700 р", 800}},
        // In Turkish the dotted i upper-cases to İ, so "ikram" is the code only there.
        {"tr", "ikram", {true, false, "you have received 300 р", 400}},
        {"en", "ikram", {false, true, kNotFound, 100}},
        {"tr", "kiwi", {false, true, kNotFound, 100}},
        {"en", "kiwi", {true, false, "you have received 50 р", 150}},
        {"tr", "bonus", {true, false, "you have received 500 р", 600}},
        // Nothing is trimmed or folded beyond the upper case.
        {"en", " BONUS", {false, true, kNotFound, 100}},
        {"en", "BONUS ", {false, true, kNotFound, 100}},
        {"en", "BONUS\n", {false, true, kNotFound, 100}},
        {"en", "bonus!", {false, true, kNotFound, 100}},
        // A code written with a lower-case letter can never match.
        {"en", "Lower", {false, true, kNotFound, 100}},
        {"en", "LOWER", {false, true, kNotFound, 100}},
        // An empty entry shows nothing and changes nothing.
        {"en", "", {false, false, "", 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": \"" + c.typed + "\"");
        // The locale is fixed when the game is built. A game for each row also starts with 100 in
        // the wallet and no code used.
        PromoGame game(c.locale);
        game.Launch();
        EXPECT_EQ(game.Enter(c.typed), c.outcome);
    }
}

TEST(PromoCodes, ACodePaysOnceAndIsRefusedAfterwardsAlsoAfterARestart) {
    // Locale and language are separate: upper-casing follows the device locale "en", while the
    // messages follow the stored "RU".
    PromoGame game("en", "RU");
    game.Launch();
    EXPECT_EQ(game.Enter("bonus"), (Outcome{true, false, "вы получили 500 р", 600}));
    // The key is the upper-cased code and not the "bonus" that was typed, so another spelling
    // meets the same key.
    EXPECT_EQ(game.prefs().GetString("BONUS"), "true");
    EXPECT_EQ(game.On<Text>("Canvas/Balance").text, "БАЛАНС: 600 p");
    EXPECT_EQ(game.Enter("BONUS"), (Outcome{false, true, "промокод был активирован ранее.", 600}));
    EXPECT_EQ(game.Enter("nothing"), (Outcome{false, true, "данный промокод не найден.", 600}));

    // The scene is rebuilt here, so the refusal that follows can rest only on what was stored.
    game.Restart();
    EXPECT_EQ(game.Enter("Bonus"), (Outcome{false, true, "промокод был активирован ранее.", 600}));
    // The duplicate entry further down never pays its own reward.
    EXPECT_EQ(game.Balance(), 600);
    // Any value under the key marks the code as used; it is not read.
    game.prefs().SetInt("ПОДАРОК", 0);
    EXPECT_EQ(game.Enter("подарок"), (Outcome{false, true, "промокод был активирован ранее.", 600}));
}

// A full disk at the one write of a code leaves it unused and unpaid, says so, and the next try
// pays it once, with a row that names it.
TEST(PromoCodes, ACodeWhoseWriteFailsIsNeitherUsedNorPaidAndSaysSo) {
    PromoGame game;
    bool full = false;
    auto ledger = std::make_unique<engine::MemoryLedger>(*game.game.services.prefs);
    ledger->SetFaultInjection([&](int) {
        if (full) throw std::runtime_error("ledger: disk full");
    });
    game.game.services.ledger = std::move(ledger);
    game.Launch();
    full = true;
    EXPECT_EQ(game.Enter("bonus"),
              (Outcome{false, true, "the promo code could not be saved: try again.", 100}));
    EXPECT_FALSE(game.prefs().HasKey("BONUS"));
    full = false;
    EXPECT_EQ(game.Enter("bonus"), (Outcome{true, false, "you have received 500 р", 600}));
    const std::vector<LedgerRow> rows = game.game.platform().ledger.Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().action, "promo code");
    EXPECT_EQ(rows.back().subject, "BONUS");
    EXPECT_EQ(rows.back().coinsAfter - rows.back().coinsBefore, 500);
    EXPECT_EQ(game.Enter("bonus"), (Outcome{false, true, kUsed, 600}));
}

TEST(PromoCodes, AZeroRewardIsShownAndStillUsesTheCode) {
    PromoGame game;
    game.Launch();
    EXPECT_EQ(game.Enter("zero"), (Outcome{true, false, "you have received 0 р", 100}));
    // The balance stays at 100 either way, so the key is the sign that the code was used.
    EXPECT_TRUE(game.prefs().HasKey("ZERO"));
    EXPECT_EQ(game.Enter("zero"), (Outcome{false, true, kUsed, 100}));
}

TEST(PromoCodes, WithNoCodesDefinedNothingShows) {
    PromoGame game;
    game.Launch();
    // Cleared after Launch because the scene brings its own codes. With an empty list even the
    // not-found panel stays closed.
    game.On<Promokod>("Canvas/Promo").promoCodes.clear();
    EXPECT_EQ(game.Enter("BONUS"), (Outcome{false, false, "", 100}));
    EXPECT_FALSE(game.prefs().HasKey("BONUS"));
}

TEST(PromoCodes, ThePanelsOnlyOpenAndTheEntryStays) {
    PromoGame game;
    game.Launch();
    game.Enter("nothing");
    // Called directly from here on, because Enter would close the panels. The field still holds
    // "nothing", so this repeats the failed entry.
    game.On<Promokod>("Canvas/Promo").ActivationCodes();
    game.On<InputField>("Canvas/Promo/Code").text = "bonus";
    game.On<Promokod>("Canvas/Promo").ActivationCodes();
    EXPECT_TRUE(game.Shown("Canvas/Promo/Success"));
    // Still open from the failed entries: a success does not close it.
    EXPECT_TRUE(game.Shown("Canvas/Promo/Failure"));
    EXPECT_EQ(game.On<InputField>("Canvas/Promo/Code").text, "bonus");
}

}  // namespace
}  // namespace lootline::testing
