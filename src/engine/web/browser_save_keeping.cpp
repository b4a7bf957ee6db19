#include "engine/web/browser_save_keeping.h"

#include <emscripten.h>
#include <exception>
#include <filesystem>

#include "engine/services/save_archive.h"

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, BrowserKeptForGood, (), { return Module.saveKept === true ? 1 : 0; });
EM_JS(void, BrowserDownload, (const char* path, const char* name), {
    Module.downloadFile(UTF8ToString(path), UTF8ToString(name));
});
EM_JS(void, BrowserPickSave, (), { Module.pickSave(); });
// clang-format on

namespace lootline::engine {

namespace {

// Written apart from the data folder, so that the folder's sync never carries it.
constexpr const char* kCopy = "/tmp/lootline-progress.lootline";

}  // namespace

bool BrowserSaveKeeping::KeptForGood() const { return BrowserKeptForGood() != 0; }

void BrowserSaveKeeping::Download() {
    try {
        ExportSave(dataDir_, kCopy);
        BrowserDownload(kCopy, "lootline-progress.lootline");
        std::filesystem::remove(kCopy);
    } catch (const std::exception& e) {
        log_.Error(std::string("cannot make a copy of the save to download: ") + e.what());
    }
}

void BrowserSaveKeeping::Load() { BrowserPickSave(); }

}  // namespace lootline::engine
