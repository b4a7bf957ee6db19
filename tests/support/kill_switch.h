/*
 * Ends the process at a chosen durable write, so that a test can see what a restart finds. The
 * wrappers for files, preferences and the ledger share one KillSwitch and pass each write through
 * Around, which numbers them across all three in the order they happen. Reads are neither counted
 * nor stopped. The run has to be in a process of its own, for SIGKILL cannot be caught, and the
 * switch has to outlive the wrappers that refer to it.
 */
#pragma once

#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "platform/files.h"
#include "platform/ledger.h"
#include "platform/preferences.h"

namespace lootline::testing {

// Counts the game's durable writes (files, preferences, the ledger) and kills the process
// with SIGKILL just before or just after the chosen one, as a power cut would stop it: no
// destructor, no flush.
struct KillSwitch {
    int target = 0;  // the write to die at, from 1; 0 never
    bool after = false;
    // With target 0 nothing is killed, and this ends as the number of writes the run made.
    int count = 0;

    // Counts first, so the first write is number 1. With target 2 and after false, write 1 goes
    // through and write 2 never begins.
    void Before() {
        if (++count == target && !after) std::raise(SIGKILL);
    }
    // Does not count again; it compares with the number Before gave this write. With target 2 and
    // after true, write 2 is complete when the process dies.
    void After() const {
        if (count == target && after) std::raise(SIGKILL);
    }
    // A write that throws skips After, yet it keeps its number, so the ones behind it are numbered
    // the same whether it fails or not.
    template <class Write>
    void Around(Write&& write) {
        Before();
        write();
        After();
    }
};

class KillingFiles : public Files {
public:
    KillingFiles(std::unique_ptr<Files> inner, KillSwitch& kill) : inner_(std::move(inner)), kill_(kill) {}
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
        kill_.Around([&] { inner_->WriteAllText(path, text); });
    }
    // Counts as one write however many files the inner call moves; the kill comes before or after
    // the whole of it, not between its steps.
    void WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) override {
        kill_.Around([&] { inner_->WriteAllTextKeepingVersions(path, text, versions); });
    }
    void KeepAs(const std::string& path, const std::string& newPath) override {
        kill_.Around([&] { inner_->KeepAs(path, newPath); });
    }

private:
    std::unique_ptr<Files> inner_;
    KillSwitch& kill_;
};

// Keeps the store's batch of start-up writes, whose end is a durable write of its own.
class KillingPrefs : public engine::PreferenceBackend {
public:
    // backend_ is null when the store has no batches. It is cast from inner_, which is declared
    // first and so is already filled.
    KillingPrefs(std::unique_ptr<PreferenceStore> inner, KillSwitch& kill)
        : inner_(std::move(inner)),
          backend_(dynamic_cast<engine::PreferenceBackend*>(inner_.get())),
          kill_(kill) {}
    std::int32_t GetInt(std::string_view key) override { return inner_->GetInt(key); }
    float GetFloat(std::string_view key) override { return inner_->GetFloat(key); }
    std::string GetString(std::string_view key) override { return inner_->GetString(key); }
    void SetInt(std::string_view key, std::int32_t value) override {
        kill_.Around([&] { inner_->SetInt(key, value); });
    }
    void SetFloat(std::string_view key, float value) override {
        kill_.Around([&] { inner_->SetFloat(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        kill_.Around([&] { inner_->SetString(key, value); });
    }
    bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
    // Opening a batch is not counted as a write.
    void BeginBatch() override {
        if (backend_) backend_->BeginBatch();
    }
    void EndBatch() override {
        // Counted only when there is a batch to end; otherwise a store without batches would have
        // numbers at which nothing is written.
        if (backend_) kill_.Around([&] { backend_->EndBatch(); });
    }

private:
    std::unique_ptr<PreferenceStore> inner_;
    engine::PreferenceBackend* backend_;
    KillSwitch& kill_;
};

class KillingLedger : public Ledger {
public:
    KillingLedger(std::unique_ptr<Ledger> inner, KillSwitch& kill) : inner_(std::move(inner)), kill_(kill) {}
    std::int64_t Write(const LedgerWrite& write) override {
        std::int64_t id = 0;
        // Around returns nothing, so the id is carried out through the captured variable.
        kill_.Around([&] { id = inner_->Write(write); });
        return id;
    }
    std::vector<PendingAction> Pending() override { return inner_->Pending(); }
    std::vector<LedgerRow> Rows() override { return inner_->Rows(); }
    std::int64_t RowCount() override { return inner_->RowCount(); }

private:
    std::unique_ptr<Ledger> inner_;
    KillSwitch& kill_;
};

}  // namespace lootline::testing
