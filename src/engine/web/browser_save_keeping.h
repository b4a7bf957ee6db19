#pragma once

#include <string>

#include "platform/log.h"
#include "platform/save_keeping.h"

namespace lootline::engine {

// The save's copies in a browser. The page (web/page.js) asks the browser to keep the storage,
// hands a copy to the browser's downloads and, with the player's file, restarts the game to
// put it in place before anything opens the data folder.
class BrowserSaveKeeping final : public SaveKeeping {
public:
    BrowserSaveKeeping(std::string dataDir, Log& log) : dataDir_(std::move(dataDir)), log_(log) {}

    bool Offered() const override { return true; }
    bool KeptForGood() const override;
    void Download() override;
    void Load() override;

private:
    std::string dataDir_;
    Log& log_;
};

}  // namespace lootline::engine
