#include "engine/headless/headless_services.h"

#include "engine/headless/memory_files.h"
#include "engine/headless/memory_ledger.h"
#include "engine/headless/memory_preferences.h"
#include "engine/headless/recording_ad_service.h"
#include "engine/headless/recording_audio.h"
#include "engine/headless/recording_url_opener.h"
#include "engine/physics/box2d_physics.h"
#include "engine/services/build_version.h"
#include "engine/services/disk_files.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/fixed_system_language.h"
#include "engine/services/game_log.h"
#include "engine/services/pugi_xml.h"
#include "engine/services/save_archive.h"
#include "engine/services/seeded_random.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "engine/services/store_copies.h"
#include "engine/services/store_on_copy.h"
#include "engine/services/user_locale.h"

namespace lootline::engine {
namespace {

// A start whose store passed its check is a good moment for a copy: the loading screen is not
// up yet, and nothing the player does waits for it. A copy that cannot be made costs the
// player nothing either: the older ones stay.
void KeepACopy(const StoreCopies& copies, const SqlitePreferenceStore& store, Ledger& ledger, Log& log) {
    try {
        copies.Keep(store, ledger);
    } catch (const std::exception& e) {
        log.Warning("no copy of the store is kept at this start: " + std::string(e.what()));
    }
}

// Everything but the log, the files, the preferences and the ledger.
void AddHeadlessParts(Services& s, const BackendOptions& options) {
    s.xml = std::make_unique<PugiXml>();
    s.random = std::make_unique<SeededRandom>(options.seed);
    s.clock = std::make_unique<FixedClock>();
    s.audio = std::make_unique<RecordingAudio>();
    s.physics = std::make_unique<Box2dPhysics>();
    if (options.locale.empty())
        s.language = MakeUserSystemLanguage();
    else
        s.language = std::make_unique<FixedSystemLanguage>(options.locale);
    s.textCase = MakeUserTextCase();
    s.ads = std::make_unique<RecordingAdService>(options.adsSupported);
    s.urls = std::make_unique<RecordingUrlOpener>();
}

}  // namespace

Services MakeHeadlessServices(const BackendOptions& options, std::unique_ptr<Log> log) {
    Services s;
    const bool gameLog = !log;
    s.log = gameLog ? std::make_unique<GameLog>(options.dataDir, options.verbose) : std::move(log);
    auto files = std::make_unique<DiskFiles>(options.dataDir, *s.log);
    // A run's lines in the log begin with the build that wrote them, once the folder is there.
    if (gameLog) s.log->Info(VersionLine());
    files->RemoveStaleTemporaryFiles();
    // Before the store opens: an import that a stop cut short ends one way or the other.
    const ImportEnd imported = FinishImport(options.dataDir, *files);
    if (imported == ImportEnd::Finished)
        s.log->Warning(
            "an import was stopped after it took effect and is now finished: the imported player is in "
            "place");
    if (imported == ImportEnd::Abandoned)
        s.log->Warning("an import was stopped before it took effect: the player is as before it");
    const StoreCopies copies(options.dataDir, *files);
    if (copies.FinishGoingBack())
        s.log->Warning("a going back to a kept copy of the store, stopped, is finished");
    s.files = std::move(files);
    std::unique_ptr<SqlitePreferenceStore> prefs;
    try {
        prefs = std::make_unique<SqlitePreferenceStore>(options.dataDir, SqliteLedger::kTables);
    } catch (const DamagedStoreError& e) {
        const std::optional<StoreCopies::Copy> copy = copies.NewestGood();
        if (!copy) throw;
        // The game starts on the copy and offers it; the damaged store stays as it is meanwhile.
        s.log->Error(std::string(e.what()) + "; the game starts on its kept copy '" + copy->path +
                     "' and offers to go on from it");
        auto onCopy = std::make_unique<StoreOnCopy>(options.dataDir, *copy, *s.files, options.ledgerTime);
        s.prefs = onCopy->Prefs();
        s.ledger = onCopy->TheLedger();
        s.storeRecovery = std::move(onCopy);
    }
    if (prefs) {
        s.ledger = std::make_unique<SqliteLedger>(prefs->connection(), prefs->path(), options.ledgerTime);
        KeepACopy(copies, *prefs, *s.ledger, *s.log);
    }
    // The game tells the player which, in their language, as it tells any action a stop left.
    if (imported != ImportEnd::None && prefs) {
        LedgerWrite told;
        told.begin = PendingAction{0,
                                   StoredName(imported == ImportEnd::Finished ? LedgerAction::ImportFinished
                                                                              : LedgerAction::ImportGivenUp),
                                   0,
                                   {},
                                   {}};
        s.ledger->Write(told);
    }
    if (prefs) s.prefs = std::move(prefs);
    AddHeadlessParts(s, options);
    return s;
}

Services MakeMemoryServices(const BackendOptions& options, std::unique_ptr<Log> log) {
    Services s;
    s.log = std::move(log);
    s.files = std::make_unique<MemoryFiles>();
    s.prefs = std::make_unique<MemoryPreferences>();
    s.ledger = std::make_unique<MemoryLedger>(*s.prefs);
    AddHeadlessParts(s, options);
    return s;
}

}  // namespace lootline::engine
