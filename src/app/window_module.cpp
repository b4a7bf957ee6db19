#include "app/window_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace lootline {
namespace {

// The window module of this program (dlopen gives the same one each time); null, and why in `why`, when it
// cannot be.
void* Module(std::string& why) {
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (unknown) {
        why = "cannot find the program's folder: " + unknown.message();
        return nullptr;
    }
    // An installed program keeps the module in its library folder; a build keeps it beside.
    std::filesystem::path module = (program.parent_path() / LOOTLINE_INSTALLED_MODULE).lexically_normal();
    if (!std::filesystem::exists(module, unknown)) module = program.parent_path() / "lootline-window.so";
    // Bound lazily, as the program's own libraries are: binding every call of SDL's few dozen
    // libraries at once would cost some ten milliseconds more.
    void* handle = ::dlopen(module.string().c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) why = ::dlerror();
    return handle;
}

template <class F>
F* Entry(const char* name, std::string& why) {
    void* handle = Module(why);
    if (!handle) return nullptr;
    auto* entry = reinterpret_cast<F*>(::dlsym(handle, name));
    if (!entry) why = ::dlerror();
    return entry;
}

}  // namespace

int RunWindowFromModule(const Options& options, std::ostream& out, std::ostream& err) {
    std::string why;
    auto* run = Entry<decltype(lootline_run_window)>("lootline_run_window", why);
    if (!run) {
        err << "lootline: cannot load the window backend: " << why << "\n";
        return kExitFailed;
    }
    return run(options, out, err);
}

std::unique_ptr<engine::TextMetrics> FontsFromModule(const std::string& fontsDir, Log& log,
                                                     std::string& why) {
    auto* open = Entry<decltype(lootline_open_fonts)>("lootline_open_fonts", why);
    if (!open) return nullptr;
    return std::unique_ptr<engine::TextMetrics>(open(fontsDir.c_str(), log));
}

}  // namespace lootline
