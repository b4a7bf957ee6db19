#pragma once

#include "platform/save_keeping.h"

namespace lootline::engine {

// Outside a browser: the commands carry the save, the settings page offers nothing.
class NoSaveKeeping final : public SaveKeeping {
public:
    bool Offered() const override { return false; }
    bool KeptForGood() const override { return false; }
    void Download() override {}
    void Load() override {}
};

}  // namespace lootline::engine
