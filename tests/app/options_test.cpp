/*
 * Pins the command-line parser through tables of argument lists. A row that parses is compared as
 * a whole Options value, so the fields it does not mention are expected to keep their defaults. A
 * row that must not parse is matched against the full text of its UsageError, which makes the
 * wording part of the contract. The scoped traces print a failing row's arguments, since the rows
 * of a table share one assertion.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace lootline {
namespace {

// Starts from a default Options and applies one edit, so a row states just what its arguments
// change. The parameter is a plain function pointer: a lambda passed here cannot capture.
Options With(void (*edit)(Options&)) {
    Options options;
    edit(options);
    return options;
}

TEST(Options, ReadsEachOption) {
    const std::pair<std::vector<std::string>, Options> cases[] = {
        {{}, Options{}},
        {{"--help"}, With([](Options& o) { o.help = true; })},
        {{"-h"}, With([](Options& o) { o.help = true; })},
        {{"--version"}, With([](Options& o) { o.version = true; })},
        {{"--headless", "--scene", "s.json", "--data-dir", "/tmp/d", "--seed", "7", "--script", "play.txt"},
         With([](Options& o) {
             o.headless = true;
             o.scene = "s.json";
             o.dataDir = "/tmp/d";
             o.seed = 7;
             o.script = "play.txt";
         })},
        {{"--screenshot-dir", "/tmp/shots", "--locale=ru_RU", "--verbose", "--no-ads"}, With([](Options& o) {
             o.screenshotDir = "/tmp/shots";
             o.locale = "ru_RU";
             o.verbose = true;
             o.noAds = true;
         })},
        {{"--time", "1798200000", "--release-version"}, With([](Options& o) {
             o.time = 1798200000;
             o.releaseVersion = true;
         })},
        {{"--window-size", "390x844"}, With([](Options& o) {
             o.windowSize = {390, 844};
         })},
        {{"--window-size=1200x675", "--window-size=8192x64"}, With([](Options& o) {
             // The later of two equal options wins, so nothing of 1200x675 remains. 8192 and 64
             // are also the limits themselves, which shows that both are inclusive.
             o.windowSize = {8192, 64};
         })},
        {{"--seed=4294967295", "--scene=a.json", "--scene=b.json"}, With([](Options& o) {
             o.seed = 4294967295u;
             o.scene = "b.json";
         })},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(ParseOptions(args), expected);
    }
}

TEST(Options, RejectsWhatItCannotRun) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"play.txt"}, "unexpected argument 'play.txt'"},
        {{"--script"}, "--script needs a value"},
        {{"--scene="}, "--scene needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--verbose=1"}, "--verbose takes no value"},
        {{"--version=2"}, "--version takes no value"},
        {{"--no-ads=yes"}, "--no-ads takes no value"},
        {{"--release-version=1"}, "--release-version takes no value"},
        {{"--locale"}, "--locale needs a value"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
        {{"--time", "-1"}, "--time: '-1' is not a whole number of seconds since 1970"},
        {{"--time", "1798200000s"}, "--time: '1798200000s' is not a whole number of seconds since 1970"},
    };
    // 63 and 8193 lie one step outside the limits; the other sizes break the form, with a missing
    // or third side, a capital X, a sign or a space.
    for (const char* size :
         {"390", "390x", "x844", "390x844x1", "390X844", "63x844", "390x8193", "-390x844", "390x 844"}) {
        try {
            ParseOptions({"--window-size", size});
            ADD_FAILURE() << size << " parsed";
        } catch (const UsageError& e) {
            EXPECT_EQ(e.what(), "--window-size: '" + std::string(size) +
                                    "' is not WIDTHxHEIGHT, each side from 64 to 8192");
        }
    }
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        try {
            ParseOptions(args);
            ADD_FAILURE() << "parsed";
        } catch (const UsageError& e) {
            // Both sides are C strings here, so EXPECT_EQ would compare their addresses instead of
            // their text.
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
}  // namespace lootline
