/*
 * Wraps the three durable services in forwarding classes that share one failure flag. A write that
 * throws sets the flag and the exception goes on to the caller; a write that succeeds leaves the
 * flag as it was. World hands these wrappers to the game through its Platform, clears the flag
 * before a bound operation runs, and asks for it once the operation has thrown.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/ledger.h"
#include "platform/preferences.h"

namespace lootline::engine {

// The durable services (the preferences, the ledger, the files) as the game reaches them, each
// write watched: a write that throws is remembered, so that when a game operation or a
// lifecycle call ends with an error the engine knows whether something the player did was not
// kept, and tells them. Reads pass straight through.
class WriteWatch {
public:
    // The services are held by reference, so they must outlive this object.
    WriteWatch(PreferenceStore& prefs, Ledger& ledger, Files& files)
        : prefs_(prefs, failed_), ledger_(ledger, failed_), files_(files, failed_) {}
    // A copy's wrappers would still refer to the flag of the object they were copied from, so its
    // own TakeFailure would miss their failures. Deleting the copies also leaves the class without
    // implicit moves.
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    PreferenceStore& prefs() { return prefs_; }
    Ledger& ledger() { return ledger_; }
    Files& files() { return files_; }

    // Whether a write failed since the last question.
    bool TakeFailure() { return std::exchange(failed_, false); }

private:
    // Returns whatever the write returns, by value, and also accepts a write that returns nothing.
    template <class Write>
    static auto Watched(bool& failed, Write&& write) {
        try {
            return write();
        } catch (...) {
            // Set before the rethrow, which passes on the same exception with its type intact, so
            // callers can still catch it by that type.
            failed = true;
            throw;
        }
    }

    class Prefs final : public PreferenceStore {
    public:
        Prefs(PreferenceStore& inner, bool& failed) : inner_(inner), failed_(failed) {}
        // A read that throws does not touch the flag, so it is not taken for a lost write.
        std::int32_t GetInt(std::string_view key) override { return inner_.GetInt(key); }
        float GetFloat(std::string_view key) override { return inner_.GetFloat(key); }
        std::string GetString(std::string_view key) override { return inner_.GetString(key); }
        void SetInt(std::string_view key, std::int32_t value) override {
            Watched(failed_, [&] { inner_.SetInt(key, value); });
        }
        void SetFloat(std::string_view key, float value) override {
            Watched(failed_, [&] { inner_.SetFloat(key, value); });
        }
        void SetString(std::string_view key, std::string_view value) override {
            Watched(failed_, [&] { inner_.SetString(key, value); });
        }
        bool HasKey(std::string_view key) override { return inner_.HasKey(key); }

    private:
        PreferenceStore& inner_;
        bool& failed_;
    };

    class Journal final : public Ledger {
    public:
        Journal(Ledger& inner, bool& failed) : inner_(inner), failed_(failed) {}
        std::int64_t Write(const LedgerWrite& write) override {
            return Watched(failed_, [&] { return inner_.Write(write); });
        }
        std::vector<PendingAction> Pending() override { return inner_.Pending(); }
        std::vector<LedgerRow> Rows() override { return inner_.Rows(); }
        std::int64_t RowCount() override { return inner_.RowCount(); }

    private:
        Ledger& inner_;
        bool& failed_;
    };

    class Disk final : public Files {
    public:
        Disk(Files& inner, bool& failed) : inner_(inner), failed_(failed) {}
        std::string PersistentDataPath() const override { return inner_.PersistentDataPath(); }
        bool Exists(const std::string& path) const override { return inner_.Exists(path); }
        std::string ReadAllText(const std::string& path) const override { return inner_.ReadAllText(path); }
        void WriteAllText(const std::string& path, std::string_view text) override {
            Watched(failed_, [&] { inner_.WriteAllText(path, text); });
        }
        void WriteAllTextKeepingVersions(const std::string& path, std::string_view text,
                                         int versions) override {
            Watched(failed_, [&] { inner_.WriteAllTextKeepingVersions(path, text, versions); });
        }
        // Counts as a write, so its failure is recorded as well.
        void KeepAs(const std::string& path, const std::string& newPath) override {
            Watched(failed_, [&] { inner_.KeepAs(path, newPath); });
        }

    private:
        Files& inner_;
        bool& failed_;
    };

    // Declared before the wrappers that bind to it. It stays set through later successes: if
    // SetInt throws and WriteAllText then succeeds, the next TakeFailure returns true and the one
    // after it false.
    bool failed_ = false;
    Prefs prefs_;
    Journal ledger_;
    Disk files_;
};

}  // namespace lootline::engine
