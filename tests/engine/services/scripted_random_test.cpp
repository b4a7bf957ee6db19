/*
 * Checks a random source whose results are written down in advance. Draws are pushed as typed
 * values and taken in order, and each request must fit the next value in kind and range or it
 * throws std::logic_error. A fallback generator, when set, answers once the script is empty, but
 * does not cover for a mismatch while values remain.
 */
#include "engine/services/scripted_random.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/seeded_random.h"

namespace lootline::engine {
namespace {

TEST(ScriptedRandom, GivesTheScriptedDrawsInOrder) {
    ScriptedRandom random;
    // The push calls chain, and integers and reals share one queue, so the requests below must
    // alternate in the same way.
    random.PushInt(551).PushReal(0.25f).PushInt(0).PushReal(-3.0f);
    EXPECT_EQ(random.IntRange(0, 1000), 551);
    EXPECT_EQ(random.RealRange(0, 1), 0.25f);
    // An empty range can give its lower bound and nothing else, so the scripted 0 fits here.
    EXPECT_EQ(random.IntRange(0, 0), 0);
    // Real bounds may come in either order: -3 lies between -5 and 2.
    EXPECT_EQ(random.RealRange(2, -5), -3.0f);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(ScriptedRandom, RefusesDrawsTheScriptDoesNotHave) {
    // The message is a fragment to look for, not the whole text of the error.
    struct Case {
        const char* name;
        std::function<void(ScriptedRandom&)> script;
        std::function<void(ScriptedRandom&)> draw;
        const char* message;
    };
    // The upper bound of an integer range is excluded, so 10 does not fit IntRange(0, 10). The
    // empty range 5 to 5 allows just 5, so 4 is refused. Real bounds given backwards still limit
    // the value, so 1.5 is outside 1 to 0.
    const Case cases[] = {
        {"dry", [](ScriptedRandom&) {}, [](ScriptedRandom& r) { r.IntRange(0, 10); },
         "IntRange(0, 10) after the script ran dry"},
        {"real wanted", [](ScriptedRandom& r) { r.PushInt(3); }, [](ScriptedRandom& r) { r.RealRange(0, 1); },
         "but the next scripted draw is int 3"},
        {"int wanted", [](ScriptedRandom& r) { r.PushReal(0.5f); },
         [](ScriptedRandom& r) { r.IntRange(0, 10); }, "but the next scripted draw is real 0.5"},
        {"int too big", [](ScriptedRandom& r) { r.PushInt(10); },
         [](ScriptedRandom& r) { r.IntRange(0, 10); }, "IntRange(0, 10) cannot give the scripted 10"},
        {"empty range", [](ScriptedRandom& r) { r.PushInt(4); }, [](ScriptedRandom& r) { r.IntRange(5, 5); },
         "cannot give the scripted 4"},
        {"real outside", [](ScriptedRandom& r) { r.PushReal(1.5f); },
         [](ScriptedRandom& r) { r.RealRange(1, 0); }, "cannot give the scripted 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        c.script(random);
        try {
            c.draw(random);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptedRandom, FallsBackToAGeneratorOnlyOnceTheScriptIsUsedUp) {
    ScriptedRandom random;
    random.SetFallback(std::make_unique<SeededRandom>(9));
    random.PushInt(5);
    EXPECT_THROW(random.RealRange(0, 1), std::logic_error);  // the script still has an int
    // The refused draw above did not use up the 5.
    EXPECT_EQ(random.IntRange(0, 10), 5);

    // A twin with the same seed must agree from its first draw, which shows that the scripted part
    // took nothing from the fallback.
    SeededRandom same(9);
    EXPECT_EQ(random.IntRange(0, 1000), same.IntRange(0, 1000));
    EXPECT_EQ(random.RealRange(-1, 1), same.RealRange(-1, 1));
}

}  // namespace
}  // namespace lootline::engine
