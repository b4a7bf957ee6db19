#include "app/commands/counts_apart.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace lootline::testing {
namespace {

// Each part's counts arrive once, summed, whichever process ran it; a part that fails is not
// passed over as if it had counted nothing.
TEST(CountApart, SumsEveryPartOnceAndTellsAPartThatFailed) {
    const auto counts = CountApart(5, [](int part) {
        return std::vector<std::int64_t>{1, part, 1000000007LL * part};
    });
    EXPECT_EQ(counts, (std::vector<std::int64_t>{5, 10, 10000000070LL}));
    EXPECT_THROW(CountApart(3,
                            [](int part) {
                                if (part == 1) throw std::runtime_error("no scene");
                                return std::vector<std::int64_t>{1};
                            }),
                 std::runtime_error);
}

}  // namespace
}  // namespace lootline::testing
