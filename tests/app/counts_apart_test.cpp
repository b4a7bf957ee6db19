#include "app/commands/counts_apart.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace lootline::testing {
namespace {

// Each part's counts arrive once, summed, whichever process ran it; a part that fails is not
// passed over as if it had counted nothing, and its reason reaches the caller.
TEST(CountApart, SumsEveryPartOnceAndTellsAPartThatFailed) {
    const auto counts = CountApart(5, [](int part) {
        return std::vector<std::int64_t>{1, part, 1000000007LL * part};
    });
    EXPECT_EQ(counts, (std::vector<std::int64_t>{5, 10, 10000000070LL}));
    try {
        CountApart(3, [](int part) {
            if (part == 1) throw std::runtime_error("main.json: no wheel");
            return std::vector<std::int64_t>{1};
        });
        ADD_FAILURE() << "a failed part went unnoticed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "main.json: no wheel");
    }
}

}  // namespace
}  // namespace lootline::testing
