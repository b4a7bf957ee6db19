#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "engine/services/disk_files.h"
#include "player_data/inventory_store.h"
#include "player_data_fixture.h"

namespace lootline::engine {

const char* StepName(WriteStep step) {
    static const char* const kSteps[] = {"Open", "Write", "Sync", "Close", "Rename", "SyncDir"};
    return kSteps[static_cast<int>(step)];
}

void PrintTo(WriteStep step, std::ostream* os) { *os << StepName(step); }

}  // namespace lootline::engine

namespace lootline::testing {
namespace {

using engine::WriteStep;

struct Crash : std::runtime_error {
    Crash() : std::runtime_error("the device lost power") {}
};

class CrashDuringAppend : public ::testing::TestWithParam<WriteStep> {};

// The append stops dead at each step of the replacement in turn; whatever is left must be
// one whole inventory, the one before or the one after.
TEST_P(CrashDuringAppend, LeavesTheOldFileOrTheNewOneWhole) {
    const SceneFile scene(R"({"objects": [{"name": "Camera", "components": [{"type": "Inventory"}]}]})");
    TestGame game;
    bool armed = false;
    auto files = std::make_unique<engine::DiskFiles>(game.dataDir(), *game.services.log);
    files->SetFaultInjection([&](WriteStep step) {
        if (armed && step == GetParam()) throw Crash();
    });
    game.services.files = std::move(files);
    game.Start(scene.path());
    game.Awaken();
    InventoryStore& inventory = InventoryStore::Of(game.platform());
    const std::string path = game.dataDir() + "/Date.xml";

    inventory.SaveInventory(inventory.NewInventoryEntry(1));
    inventory.SaveInventory(inventory.NewInventoryEntry(2));
    const std::string before = ReadText(path);
    const std::string after =
        before.substr(0, before.rfind("</root>")) + "  <InventoryDrop id=\"4\" idItems=\"3\" />\n</root>\n";

    armed = true;
    // After the rename the new file is in place, and the write is done even if the folder's
    // sync then fails.
    const bool renamed = GetParam() == WriteStep::SyncDir;
    if (renamed)
        EXPECT_NO_THROW(inventory.SaveInventory(inventory.NewInventoryEntry(3)));
    else
        EXPECT_ANY_THROW(inventory.SaveInventory(inventory.NewInventoryEntry(3)));

    const std::string left = ReadText(path);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(left.c_str())) << left;
    EXPECT_EQ(left, renamed ? after : before);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CrashDuringAppend,
                         ::testing::Values(WriteStep::Open, WriteStep::Write, WriteStep::Sync,
                                           WriteStep::Close, WriteStep::Rename, WriteStep::SyncDir),
                         [](const auto& test) { return engine::StepName(test.param); });

}  // namespace
}  // namespace lootline::testing
