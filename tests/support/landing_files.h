/*
 * Wraps a Files so that a write can succeed and still be reported as an error. The text is handed
 * to the inner files first, then counted, and only then does the armed flag throw; a caller that
 * takes the exception to mean the old content is still there will be wrong. Reads go straight to
 * the inner files and so show the new text.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace lootline::testing {

// Files whose writes reach the disk and are then reported as failed when armed, as a folder
// sync that fails after the rename would report them.
class LandingFiles : public Files {
public:
    explicit LandingFiles(std::unique_ptr<Files> inner) : inner_(std::move(inner)) {}

    std::string PersistentDataPath() const override { return inner_->PersistentDataPath(); }
    bool Exists(const std::string& path) const override { return inner_->Exists(path); }
    std::optional<std::int64_t> WriteTime(const std::string& path) const override {
        return inner_->WriteTime(path);
    }
    std::string ReadAllText(const std::string& path) const override { return inner_->ReadAllText(path); }
    std::optional<FileVersion> VersionOf(const std::string& path) const override {
        return inner_->VersionOf(path);
    }
    void WriteAllText(const std::string& path, std::string_view text) override {
        inner_->WriteAllText(path, text);
        // Counted before the throw, so writes reported as failed are included. If the inner write
        // itself throws, nothing is counted.
        ++writes;
        if (failAfterWriting) throw FileError(path + ": cannot sync the folder (the file is in place)");
    }
    void WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) override {
        inner_->WriteAllTextKeepingVersions(path, text, versions);
        ++writes;
        // The older versions have been moved along by now too, so a retry after this error would
        // move them once more.
        if (failAfterWriting) throw FileError(path + ": cannot sync the folder (the file is in place)");
    }
    // Neither counted nor made to fail, even when armed.
    void KeepAs(const std::string& path, const std::string& newPath) override {
        inner_->KeepAs(path, newPath);
    }

    // Stays armed until the test clears it, so each write in between reports a failure.
    bool failAfterWriting = false;
    int writes = 0;

private:
    std::unique_ptr<Files> inner_;
};

}  // namespace lootline::testing
