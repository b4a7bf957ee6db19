/*
 * Puts a switchable disk failure in front of the game's files, preferences and ledger. Fill wraps
 * each service in a class that asks the shared FullDisk before a write and then hands the call to
 * the wrapped one; reads pass straight through. A test calls Fill once the services are in place
 * and flips the flag whenever it likes, as the wrappers look at it on each write. The FullDisk has
 * to outlive the services, since they keep a reference to it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "platform/files.h"
#include "platform/ledger.h"
#include "platform/preferences.h"

namespace lootline::testing {

// A disk that fills up and empties again when a test says: while full, every durable write (a
// file, a preference, the ledger) fails before it changes anything, as ENOSPC would.
struct FullDisk {
    bool full = false;
    void Write() const {
        // The same FileError comes from all three services, so preferences and the ledger fail
        // with the type that files use.
        if (full) throw FileError("No space left on device");
    }

    // The services' writers, put behind this disk.
    void Fill(engine::Services& services);
};

class FullDiskFiles : public Files {
public:
    FullDiskFiles(std::unique_ptr<Files> inner, const FullDisk& disk)
        : inner_(std::move(inner)), disk_(disk) {}
    std::string PersistentDataPath() const override { return inner_->PersistentDataPath(); }
    bool Exists(const std::string& path) const override { return inner_->Exists(path); }
    std::string ReadAllText(const std::string& path) const override { return inner_->ReadAllText(path); }
    void WriteAllText(const std::string& path, std::string_view text) override {
        // Checked before the inner call, so a refused write leaves the old content as it was.
        disk_.Write();
        inner_->WriteAllText(path, text);
    }
    void WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) override {
        disk_.Write();
        inner_->WriteAllTextKeepingVersions(path, text, versions);
    }
    void KeepAs(const std::string& path, const std::string& newPath) override {
        // Keeping a file under another name needs room as well, so it fails like a write.
        disk_.Write();
        inner_->KeepAs(path, newPath);
    }

private:
    std::unique_ptr<Files> inner_;
    const FullDisk& disk_;
};

// Keeps the store's batch of start-up writes.
class FullDiskPrefs : public engine::PreferenceBackend {
public:
    // The cast gives null for a store that has no batches; BeginBatch and EndBatch then do
    // nothing. It reads inner_, as the argument has already been moved from.
    FullDiskPrefs(std::unique_ptr<PreferenceStore> inner, const FullDisk& disk)
        : inner_(std::move(inner)),
          backend_(dynamic_cast<engine::PreferenceBackend*>(inner_.get())),
          disk_(disk) {}
    std::int32_t GetInt(std::string_view key) override { return inner_->GetInt(key); }
    float GetFloat(std::string_view key) override { return inner_->GetFloat(key); }
    std::string GetString(std::string_view key) override { return inner_->GetString(key); }
    void SetInt(std::string_view key, std::int32_t value) override {
        // The check is made at each set, also inside a batch, so the caller hears of the failure
        // at once.
        disk_.Write();
        inner_->SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        disk_.Write();
        inner_->SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        disk_.Write();
        inner_->SetString(key, value);
    }
    bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
    void BeginBatch() override {
        if (backend_) backend_->BeginBatch();
    }
    void EndBatch() override {
        if (backend_) backend_->EndBatch();
    }

private:
    // Declared before backend_, because members are initialised in this order and backend_ is
    // found through it.
    std::unique_ptr<PreferenceStore> inner_;
    engine::PreferenceBackend* backend_;
    const FullDisk& disk_;
};

class FullDiskLedger : public Ledger {
public:
    FullDiskLedger(std::unique_ptr<Ledger> inner, const FullDisk& disk)
        : inner_(std::move(inner)), disk_(disk) {}
    std::int64_t Write(const LedgerWrite& write) override {
        // A refused write reaches no part of the ledger: neither rows nor pending actions change,
        // and no id is returned.
        disk_.Write();
        return inner_->Write(write);
    }
    std::vector<PendingAction> Pending() override { return inner_->Pending(); }
    std::vector<LedgerRow> Rows() override { return inner_->Rows(); }
    std::int64_t RowCount() override { return inner_->RowCount(); }

private:
    std::unique_ptr<Ledger> inner_;
    const FullDisk& disk_;
};

// Each service is moved into its wrapper before the wrapper takes its place, so nothing is lost on
// the way. A second call would wrap the wrappers.
inline void FullDisk::Fill(engine::Services& services) {
    services.files = std::make_unique<FullDiskFiles>(std::move(services.files), *this);
    services.prefs = std::make_unique<FullDiskPrefs>(std::move(services.prefs), *this);
    services.ledger = std::make_unique<FullDiskLedger>(std::move(services.ledger), *this);
}

}  // namespace lootline::testing
