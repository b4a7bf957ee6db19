// The references check themselves only where assertions are on; this file turns them on for
// itself, whatever the build, so that the check is tested in every build.
#undef NDEBUG
#include <gtest/gtest.h>
#include <memory>

#include "platform/scene.h"

namespace lootline {
namespace {

// A component type of this file alone, so that the references to it are built here, with
// assertions on.
class Probe : public Component {
public:
    int value = 7;
};

TEST(ComponentRefDeathTest, ReachingThroughAnExpiredOrEmptyReferenceStopsADebugBuild) {
    auto probe = std::make_unique<Probe>();
    const ComponentRef<Probe> ref = RefOf(*probe);
    EXPECT_EQ(ref->value, 7);
    EXPECT_EQ((*ref).value, 7);

    probe.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.get() == nullptr);  // not printed: the pointer it would show is freed
    EXPECT_DEATH((void)ref->value, "ComponentRef dereferenced while it reads as none");
    EXPECT_DEATH((void)(*ref).value, "its component is destroyed or was never set");
    EXPECT_DEATH((void)ComponentRef<Probe>()->value, "ComponentRef dereferenced while it reads as none");
}

}  // namespace
}  // namespace lootline
