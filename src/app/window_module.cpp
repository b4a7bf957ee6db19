#include "app/window_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace lootline {

int RunWindowFromModule(const Options& options, std::ostream& out, std::ostream& err) {
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (unknown) {
        err << "lootline: cannot load the window backend: cannot find the program's folder: "
            << unknown.message() << "\n";
        return kExitFailed;
    }
    // An installed program keeps the module in its library folder; a build keeps it beside.
    std::filesystem::path module = (program.parent_path() / LOOTLINE_INSTALLED_MODULE).lexically_normal();
    if (!std::filesystem::exists(module, unknown)) module = program.parent_path() / "lootline-window.so";
    // Bound lazily, as the program's own libraries are: binding every call of SDL's few dozen
    // libraries at once would cost some ten milliseconds more.
    void* handle = ::dlopen(module.string().c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* run = handle
                    ? reinterpret_cast<decltype(&lootline_run_window)>(::dlsym(handle, "lootline_run_window"))
                    : nullptr;
    if (!run) {
        err << "lootline: cannot load the window backend: " << ::dlerror() << "\n";
        return kExitFailed;
    }
    return run(options, out, err);
}

}  // namespace lootline
