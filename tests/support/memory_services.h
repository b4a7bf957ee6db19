/*
 * Replaces the disk and the preference store with two maps that last as long as their objects.
 * Files are texts under their full path, with older versions as further entries whose numbers
 * follow the name; preferences keep their type beside the value. Nothing is shared between two
 * instances, so a restart can be played only by handing the same contents on.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"
#include "platform/preferences.h"

namespace lootline::testing {

// Files and a preference store in memory, for tests that play thousands of rounds: the game's
// logic is the same, without a synced write to disk for every change.
class MemoryFiles : public Files {
public:
    std::string PersistentDataPath() const override { return "/memory"; }
    bool Exists(const std::string& path) const override { return files_.contains(path); }
    std::optional<std::int64_t> WriteTime(const std::string&) const override { return std::nullopt; }
    // A missing file throws, as opposed to giving an empty text, so callers can tell the two
    // apart.
    std::string ReadAllText(const std::string& path) const override {
        const auto it = files_.find(path);
        if (it == files_.end()) throw FileError(path + ": no such file");
        return it->second;
    }
    // Reading a file in memory costs little more than telling its versions apart.
    std::optional<FileVersion> VersionOf(const std::string&) const override { return std::nullopt; }
    void WriteAllText(const std::string& path, std::string_view text) override {
        files_[path] = std::string(text);
    }
    // Versions as the disk keeps them, copies here.
    void WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) override {
        // A first write has nothing to keep, and with versions at 0 the file is simply replaced.
        if (versions > 0 && Exists(path)) {
            // Goes from the oldest down, so no copy is overwritten before it has moved. With
            // versions 3, .2 goes to .3, then .1 to .2, and the present text to .1; the former .3
            // is lost. Gaps are skipped.
            for (int n = versions - 1; n >= 1; --n) {
                const auto older = files_.find(path + "." + std::to_string(n));
                if (older != files_.end()) files_[path + "." + std::to_string(n + 1)] = older->second;
            }
            files_[path + ".1"] = files_[path];
        }
        WriteAllText(path, text);
    }
    void KeepAs(const std::string& path, const std::string& newPath) override {
        // A name in use is refused, so a kept copy is never overwritten. The original stays in
        // place.
        if (Exists(newPath)) throw FileError(newPath + ": taken");
        // The right side is evaluated first, so a missing source throws before an entry for the
        // new name exists.
        files_[newPath] = ReadAllText(path);
    }

private:
    std::map<std::string, std::string> files_;
};

class MemoryPreferences : public PreferenceStore {
public:
    std::int32_t GetInt(std::string_view key) override { return Get<std::int32_t>(key); }
    float GetFloat(std::string_view key) override { return Get<float>(key); }
    std::string GetString(std::string_view key) override { return Get<std::string>(key); }
    // Setting a key replaces the old value whatever its type.
    void SetInt(std::string_view key, std::int32_t value) override { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) override { return values_.contains(std::string(key)); }

private:
    // An absent key and one stored as another type both give the type's zero value: after SetFloat
    // on a key, GetInt returns 0 although HasKey is true.
    template <class T>
    T Get(std::string_view key) {
        const auto it = values_.find(std::string(key));
        if (it == values_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }

    std::map<std::string, std::variant<std::int32_t, float, std::string>> values_;
};

}  // namespace lootline::testing
