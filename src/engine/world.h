#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/registry.h"
#include "engine/scene_settings.h"
#include "engine/services.h"
#include "engine/write_watch.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/stores.h"
#include "platform/types.h"

namespace lootline::engine {

// The running scene: the tree, the prefabs, the services and the frame.
//
// One frame, in order:
//   1. the clock ticks (input and taps are fed by the backend before Frame() is called);
//   2. Start for every component that is active and enabled and has not started;
//   3. Update for every active, enabled, started component, in tree order;
//   4. layout: grids, rows, sliders and scroll views place what they hold;
//   5. the physics step, then OnTriggerEnter2D for each contact that began;
//   6. animation;
//   7. render;
//   8. the objects destroyed during the frame leave the tree.
// Tree order is depth-first, parent before child, components in the order they were added.
class World final : public Scene {
public:
    World(const Registry& registry, Services services);
    ~World() override;

    // Scene interface.
    Node* Find(std::string_view path) override;
    std::size_t rootCount() const override { return roots_.size(); }
    Node& root(std::size_t index) const override { return *roots_.at(index); }
    Node& Instantiate(const Object& original, Object& parent) override;
    void Destroy(Object& object) override;
    bool KeepAfterAll(Object& object) override;
    void Quit() override { quitRequested_ = true; }
    Platform& platform() override { return platform_; }

    // Building the tree. Objects and components added here get no lifecycle call until
    // Awaken() runs (the loader builds a whole scene first, then awakens it).
    Node& AddRoot(std::unique_ptr<Node> root);
    Node& AddPrefab(std::unique_ptr<Node> prefab);
    Node* FindPrefab(std::string_view path) const;
    template <class T>
    T& AddComponent(Object& object);
    // Awake and OnEnable for everything active in hierarchy, in tree order.
    void Awaken();

    void Frame();
    // The physics of a frame `dt` long alone: the bodies brought in line with the tree, the
    // step, and the contacts that began told to both sides, as Frame does after the updates.
    // For a tool that moves one object itself and asks only where it touches.
    void StepPhysics(float dt);
    // Presses a button as a player's tap would: calls each bound operation in turn.
    void Press(Button& button);
    // Calls each bound operation in turn, as a press or a slider's change does; `owner` is the
    // object that carries the bindings.
    void Invoke(const BindingList& bindings, Object& owner);

    bool awake() const { return awake_; }
    bool quitRequested() const { return quitRequested_; }
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    const Registry& registry() const { return registry_; }
    Services& services() { return services_; }
    // Forgets any durable write that failed before a game call begins.
    void ForgetFailedWrites() { watch_.TakeFailure(); }
    // After a game call ended with an error: when one of its durable writes failed, the first
    // WriteFailureNotice in the scene tells the player.
    void TellIfAWriteFailed();
    SceneSettings settings;
    // What the window shows; the reference canvas until a window says otherwise.
    ScreenAreas screen() const { return screen_ ? *screen_ : ScreenAreas::Reference(settings); }
    // A window of another size or safe area: every object is placed again in it.
    void SetScreen(const ScreenAreas& areas);
    double timeSinceStart() const { return time_; }
    // Names and tags, each kept once for every object that carries it.
    const std::string& Intern(std::string_view text);
    // Tags by number, 0 for none: a scene has few, and an object holds four bytes of its own.
    std::uint32_t TagNumber(std::string_view tag);
    const std::string& Tag(std::uint32_t number) const { return *tags_[number]; }

private:
    void DestroyPending();
    void EndStartupBatch();
    template <class Visit>
    void ForEachLiveComponent(Visit&& visit);

    const Registry& registry_;
    Services services_;
    Stores stores_;  // after the tree has gone, before the services
    // What the game reaches on an ordinary start: no copy offered.
    struct NoRecovery final : StoreRecovery {
        std::optional<StoreCopy> Offered() override { return std::nullopt; }
        std::string Adopt() override { throw std::logic_error("no kept copy of the store is offered"); }
    } noRecovery_;
    WriteWatch watch_;
    Platform platform_;
    InternedStrings interned_;  // outlives the tree
    std::vector<const std::string*> tags_{&Intern({})};
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<std::unique_ptr<Node>> prefabs_;
    std::vector<Node*> pendingDestroy_;
    std::vector<TriggerContact> contacts_;
    bool awake_ = false;
    bool quitRequested_ = false;
    PreferenceBackend* startupBatch_ = nullptr;  // the store, while it holds the start-up writes
    double time_ = 0;
    std::optional<ScreenAreas> screen_;
};

}  // namespace lootline::engine

#include "engine/lifecycle.h"

template <class T>
T& lootline::engine::World::AddComponent(Object& object) {
    auto component = Lifecycle::Make<T>();
    T& result = *component;
    Lifecycle::AttachNew(static_cast<Node&>(object), std::move(component));
    return result;
}
