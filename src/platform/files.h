#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lootline {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The app's persistent data directory and whole-file text access.
class Files {
public:
    virtual ~Files() = default;

    // The data directory, without a trailing separator.
    virtual std::string PersistentDataPath() const = 0;

    virtual bool Exists(const std::string& path) const = 0;

    // Throws FileError naming the path when the file cannot be read.
    virtual std::string ReadAllText(const std::string& path) const = 0;

    // Replaces the file's whole content, creating it if missing. The replacement is atomic
    // and durable: after a crash at any moment the file holds either the old text or the new
    // one, whole. Throws FileError naming the path on failure; the old file is then intact.
    virtual void WriteAllText(const std::string& path, std::string_view text) = 0;
};

}  // namespace lootline
