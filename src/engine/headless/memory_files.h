#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace lootline::engine {

// Files in memory, for the tools' simulations and for tests that play thousands of rounds: the
// game's logic is the same, without a synced write to disk for every change. Nothing lasts
// beyond the object.
class MemoryFiles : public Files {
public:
    std::string PersistentDataPath() const override { return "/memory"; }
    bool Exists(const std::string& path) const override { return files_.contains(path); }
    std::optional<std::int64_t> WriteTime(const std::string&) const override { return std::nullopt; }
    std::string ReadAllText(const std::string& path) const override;
    // Reading a file in memory costs little more than telling its versions apart.
    std::optional<FileVersion> VersionOf(const std::string&) const override { return std::nullopt; }
    void WriteAllText(const std::string& path, std::string_view text) override;
    // Versions as the disk keeps them, copies here.
    void WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) override;
    void KeepAs(const std::string& path, const std::string& newPath) override;

private:
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace lootline::engine
