/*
 * Checks how the display language is settled on the first run and how a label picks its text from
 * it. The parameterised test puts a device language and perhaps a stored code in place, wakes a
 * scene with a loader and a label, then reads both the stored code and the label. The label tests
 * have no loader, so the stored code is whatever the test itself writes. In both groups the
 * preference must be stored before the label becomes active, because that is when it reads the
 * code.
 */
#include "player_data/language.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data_fixture.h"
#include "shell/load_app.h"

namespace lootline::testing {
namespace {

const SceneFile& LoaderAndLabel() {
    // Built at the first call and kept until the program ends, so the file is written once and its
    // path stays valid for each test that starts or restarts on it.
    static const SceneFile scene(R"({"objects": [
        {"name": "Loading", "components": [{"type": "LoadApp"}]},
        {"name": "Title", "components": [{"type": "Text"},
            {"type": "Language", "textRU": "КЕЙСЫ", "textEN": "CASES"}]}]})");
    return scene;
}

struct FirstRunCase {
    // No value means that the key is not written at all, which differs from a key holding an empty
    // string.
    std::optional<std::string> stored;
    SystemLanguageKind device;
    std::string expected;
};

class FirstRunLanguage : public ::testing::TestWithParam<FirstRunCase> {};

// Googletest accepts no empty or repeated names for the instances, so absent and empty codes are
// spelled out. A stored "EN" on a Russian device gives "StoredENOnRussian".
std::string CaseName(const FirstRunCase& c) {
    // Indexed by the enumerator's value, so the order here must match that of SystemLanguageKind.
    static const char* const kDevices[] = {"Russian", "Ukrainian", "Belarusian", "Other"};
    const std::string stored = !c.stored ? "Absent" : c.stored->empty() ? "Empty" : *c.stored;
    return "Stored" + stored + "On" + kDevices[static_cast<int>(c.device)];
}

// Googletest finds this by argument-dependent lookup and uses it to print the parameter when a
// case fails.
void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << CaseName(c); }

TEST_P(FirstRunLanguage, SettlesTheLanguageOnceFromTheDevice) {
    const FirstRunCase& c = GetParam();
    TestGame game;
    game.services.language = std::make_unique<FixedSystemLanguage>(c.device);
    if (c.stored) game.services.prefs->SetString("Language", *c.stored);
    game.Start(LoaderAndLabel().path());
    game.Awaken();

    EXPECT_EQ(game.platform().prefs.GetString("Language"), c.expected);
    // The loader wakes before the label, so even the first run shows the settled language.
    EXPECT_EQ(game.world->Find("Title")->GetComponent<Text>()->text, c.expected == "RU" ? "КЕЙСЫ" : "CASES");
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstRunLanguage,
                         ::testing::Values(FirstRunCase{std::nullopt, SystemLanguageKind::Russian, "RU"},
                                           FirstRunCase{std::nullopt, SystemLanguageKind::Ukrainian, "RU"},
                                           FirstRunCase{std::nullopt, SystemLanguageKind::Belarusian, "RU"},
                                           FirstRunCase{std::nullopt, SystemLanguageKind::Other, "EN"},
                                           FirstRunCase{"EN", SystemLanguageKind::Russian, "EN"},
                                           FirstRunCase{"RU", SystemLanguageKind::Other, "RU"},
                                           // Present though empty: the rule only ever fills an absent key.
                                           FirstRunCase{"", SystemLanguageKind::Russian, ""}),
                         [](const auto& test) { return CaseName(test.param); });

TEST(FirstRunLanguageAcrossRuns, StoredLanguageSurvivesARestart) {
    TestGame game;
    game.services.language = std::make_unique<FixedSystemLanguage>(SystemLanguageKind::Ukrainian);
    game.Start(LoaderAndLabel().path());
    game.Awaken();
    // "EN" contradicts what a Ukrainian device would settle on, so if the restart applied the
    // device rule again, the check would read "RU".
    game.platform().prefs.SetString("Language", "EN");

    game.Restart();

    EXPECT_EQ(game.platform().prefs.GetString("Language"), "EN");
}

TEST(FreshStore, AbsentKeysReadAsDefaults) {
    TestGame game;
    game.Start();
    EXPECT_EQ(game.platform().prefs.GetInt("xp"), 0);
    EXPECT_EQ(game.platform().prefs.GetString("Name"), "");
}

class LanguageLabel : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        title = &game.Add("Title");
        // Switched off before the components are added, so that waking the game does not activate
        // the label and each test chooses the moment.
        title->SetActiveRaw(false);
        game.world->AddComponent<Text>(*title).text = "designer text";
        language = &game.world->AddComponent<Language>(*title);
        language->textRU = "КЕЙСЫ";
        language->textEN = "CASES";
        game.Awaken();
    }

    std::string Shown() { return title->GetComponent<Text>()->text; }
    void Store(const std::string& code) { game.platform().prefs.SetString("Language", code); }

    TestGame game;
    engine::Node* title = nullptr;
    Language* language = nullptr;
};

TEST_F(LanguageLabel, ChoosesByTheExactCode) {
    const struct {
        std::optional<std::string> stored;
        std::string shown;
    } cases[] = {{std::nullopt, "CASES"}, {"RU", "КЕЙСЫ"}, {"EN", "CASES"},
                 {"ru", "CASES"},         {"Ru", "CASES"}, {"DE", "CASES"}};
    // The absent case must stay first: a stored code is not removed between rows, only overwritten
    // by the next. Each row ends with the label off, so that the next SetActive(true) is a real
    // activation.
    for (const auto& c : cases) {
        if (c.stored) Store(*c.stored);
        title->SetActive(true);
        EXPECT_EQ(Shown(), c.shown) << c.stored.value_or("(absent)");
        title->SetActive(false);
    }
}

TEST_F(LanguageLabel, FollowsAChangeOnlyWhenActivatedAgain) {
    Store("RU");
    title->SetActive(true);
    Store("EN");
    EXPECT_EQ(Shown(), "КЕЙСЫ");

    title->SetActive(false);
    title->SetActive(true);
    EXPECT_EQ(Shown(), "CASES");
}

}  // namespace
}  // namespace lootline::testing
