/*
 * Gathers the game's services into one struct of references, needing only forward declarations, so
 * a file that calls a service must also include that service's own header.
 */
#pragma once

namespace lootline {

class AdService;
class Audio;
class Files;
class Ledger;
class FrameTime;
class Log;
class Physics;
class PreferenceStore;
class Random;
class SaveKeeping;
class Scene;
class Stores;
class StoreRecovery;
class SystemLanguage;
class TextCase;
class UrlOpener;
class Xml;

// The services a component reaches through Component::platform(). The engine owns them.
struct Platform {
    // Reference members must all be bound when a Platform is made and cannot be rebound later, so
    // each service has to outlive it.
    Scene& scene;
    PreferenceStore& prefs;
    Ledger& ledger;
    Files& files;
    Xml& xml;
    Random& random;
    FrameTime& time;
    Log& log;
    Audio& audio;
    Physics& physics;
    SystemLanguage& language;
    TextCase& textCase;
    AdService& ads;
    UrlOpener& urls;
    Stores& stores;
    StoreRecovery& storeRecovery;
    SaveKeeping& saveKeeping;
};

}  // namespace lootline
