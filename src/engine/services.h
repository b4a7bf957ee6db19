#pragma once

#include <memory>
#include <vector>

#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/frame_time.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/save_keeping.h"
#include "platform/store_recovery.h"
#include "platform/system_language.h"
#include "platform/text_case.h"
#include "platform/url_opener.h"
#include "platform/xml.h"

namespace lootline::engine {

class World;

// A trigger contact that began during a physics step.
struct TriggerContact {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
};

// The engine's side of physics: keeps bodies in step with the tree and reports contacts.
class PhysicsBackend : public Physics {
public:
    // The world whose tree the bodies follow; called once, when the world is made, so that a
    // ray cast in the very first frame already sees the colliders.
    virtual void Attach(const World& world) = 0;
    // Brings the bodies in line with the objects active in hierarchy, steps the world by `dt`
    // and appends the trigger contacts that began.
    virtual void Step(World& world, float dt, std::vector<TriggerContact>& began) = 0;
};

// The engine's side of frame time: the backend decides each frame's length.
class Clock : public FrameTime {
public:
    // Called once at the top of every frame.
    virtual void Tick() = 0;
};

// The engine's side of the advertising service: told the world once it is made, so that it
// can log and, in the window, show its adverts in the world's tree.
class AdBackend : public AdService {
public:
    virtual void Attach(World& world) = 0;
};

// The engine's side of the URL opener: told the world once it is made, to log what it refuses.
class UrlBackend : public UrlOpener {
public:
    virtual void Attach(World& world) = 0;
};

// A preference store that can hold writes in one transaction. A new player's first start
// writes a dozen defaults; one transaction for them costs one sync instead of a dozen. The
// world batches the start-up writes of a store that is one; any other store writes as it goes.
class PreferenceBackend : public PreferenceStore {
public:
    // From here until EndBatch, writes are held in one transaction: durable together when it
    // ends, all or none after a crash. A second BeginBatch before EndBatch changes nothing.
    virtual void BeginBatch() = 0;
    // Commits what the batch holds; every later write is durable on its own again. Throws
    // std::runtime_error, after rolling the batch back, when the commit fails.
    virtual void EndBatch() = 0;
};

// What draws a frame; the headless backend has none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(World& world) = 0;
};

// Every service the engine owns. A backend fills all of them; a test may swap any.
struct Services {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Ledger> ledger;  // in the same database as `prefs`, which it writes too
    std::unique_ptr<Files> files;
    std::unique_ptr<Xml> xml;
    std::unique_ptr<Random> random;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Log> log;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<PhysicsBackend> physics;
    std::unique_ptr<SystemLanguage> language;
    std::unique_ptr<TextCase> textCase;
    std::unique_ptr<AdBackend> ads;
    std::unique_ptr<UrlBackend> urls;
    std::unique_ptr<Renderer> renderer;  // may be null
    // Set when the game starts on a kept copy of a damaged store; null on an ordinary start.
    std::unique_ptr<StoreRecovery> storeRecovery;
    std::unique_ptr<SaveKeeping> saveKeeping;  // null: none offered
};

}  // namespace lootline::engine
