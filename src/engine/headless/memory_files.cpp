/*
 * Keeps each file's text in a map under its full path, with older versions as ordinary entries
 * under numbered names.
 */
#include "engine/headless/memory_files.h"

namespace lootline::engine {

std::string MemoryFiles::ReadAllText(const std::string& path) const {
    const auto it = files_.find(path);
    if (it == files_.end()) throw FileError(path + ": no such file");
    return it->second;
}

void MemoryFiles::WriteAllText(const std::string& path, std::string_view text) {
    // Assigned in place: a file rewritten thousands of times keeps its one buffer.
    files_[path].assign(text);
}

void MemoryFiles::WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) {
    if (versions > 0 && Exists(path)) {
        // Goes from the oldest down so that no copy is overwritten before it has moved: with 3
        // versions, .2 goes to .3, then .1 to .2, and the current text to .1.
        for (int n = versions - 1; n >= 1; --n) {
            const auto older = files_.find(path + "." + std::to_string(n));
            if (older != files_.end()) files_[path + "." + std::to_string(n + 1)] = older->second;
        }
        files_[path + ".1"] = files_[path];
    }
    WriteAllText(path, text);
}

void MemoryFiles::KeepAs(const std::string& path, const std::string& newPath) {
    if (Exists(newPath)) throw FileError(newPath + ": taken");
    // The right side is evaluated first, so a missing path throws before newPath gets an entry.
    files_[newPath] = ReadAllText(path);
}

}  // namespace lootline::engine
