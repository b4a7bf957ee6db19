/*
 * Gives engine tests a component that leaves traces to read back: lifecycle hooks go through Note
 * into a journal the test owns, while the two operations keep their argument in a field.
 * RegisterProbe has to run on a registry before that registry can know the type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/registry.h"
#include "platform/scene.h"

namespace lootline::testing {

// A component that writes every lifecycle call into a shared journal, as "name.Hook".
class Probe : public Component {
public:
    static constexpr std::string_view kTypeName = "Probe";
    template <class D>
    static void Describe(D& d) {
        d.Field("label", &Probe::label)
            .Field("link", &Probe::link)
            .Field("peer", &Probe::peer)
            .Operation("Receive", &Probe::Receive)
            .Operation("Point", &Probe::Point);
    }

    std::string label;
    ObjectRef link;
    ComponentRef<Probe> peer;
    // Left out of Describe, so a test sets it in code; while it is null, the hooks record nothing.
    std::vector<std::string>* journal = nullptr;
    bool throwInAwake = false;
    std::int32_t received = 0;
    Object* pointed = nullptr;

    void Awake() override {
        // Noted before the throw, so a probe that fails still shows its Awake in the journal.
        Note("Awake");
        if (throwInAwake) throw std::runtime_error("probe failed");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Receive(std::int32_t value) { received = value; }
    void Point(Object* at) { pointed = at; }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

inline void RegisterProbe(engine::Registry& registry) { registry.Add<Probe>(); }

}  // namespace lootline::testing
