/*
 * Moves keyframe animators on by one step and writes the sampled values onto objects. AnimateAll
 * walks the active part of the scene tree and gathers the enabled animators, then runs them in
 * that order. Each one looks up its current state by name, advances its clock, fits the time to
 * the state's length and applies the tracks. Both samplers scan keys from front to back, so keys
 * have to be in ascending time order.
 */
#include "engine/animation_system.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "platform/animation.h"
#include "platform/widgets.h"

namespace lootline::engine {
namespace {

// Linear between keys, held before the first key and after the last.
float Sample(const std::vector<AnimationKey>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
            // With keys (0, 10) and (2, 20), t = 0.5 gives 10 + 10 * 0.5 / 2 = 12.5. Where two
            // keys share a time, the first one's value holds at exactly that time and the second
            // one's just after it.
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
        }
    }
    return keys.back().value;
}

// The active flag takes the value of the last key reached, not an interpolation.
bool SampleFlag(const std::vector<AnimationKey>& keys, float t) {
    // Before the first key the flag already has that key's value. A track without keys gives
    // false, which switches its object off.
    bool on = !keys.empty() && keys.front().value != 0;
    for (const AnimationKey& k : keys) {
        if (k.time <= t) on = k.value != 0;
    }
    return on;
}

void Apply(Object& target, const AnimationTrack& track, float t) {
    RectTransform& rect = target.rect();
    switch (track.property) {
        case AnimatedProperty::PositionX: rect.anchoredPosition.x = Sample(track.keys, t); break;
        case AnimatedProperty::PositionY: rect.anchoredPosition.y = Sample(track.keys, t); break;
        case AnimatedProperty::ScaleX: rect.scale.x = Sample(track.keys, t); break;
        case AnimatedProperty::ScaleY: rect.scale.y = Sample(track.keys, t); break;
        case AnimatedProperty::Alpha: {
            const float alpha = Sample(track.keys, t);
            if (auto* image = target.GetComponent<Image>()) image->color.a = alpha;
            if (auto* text = target.GetComponent<Text>()) text->color.a = alpha;
            break;
        }
        case AnimatedProperty::Active: target.SetActive(SampleFlag(track.keys, t)); break;
    }
}

void Animate(Animator& animator, float dt) {
    if (animator.playing.empty() && !animator.defaultState.empty()) animator.Play(animator.defaultState);
    const auto state = std::find_if(animator.states.begin(), animator.states.end(),
                                    [&](const AnimationState& s) { return s.name == animator.playing; });
    if (state == animator.states.end()) return;
    // The animator's own time keeps growing; only the local t is wrapped or clamped. At time 5 in
    // a state of length 2, a looping state samples at 1 and any other stays at 2. The length test
    // keeps fmod from a zero divisor.
    animator.time += dt;
    float t = animator.time;
    if (state->loop && state->length > 0)
        t = std::fmod(t, state->length);
    else
        t = std::min(t, state->length);
    for (const AnimationTrack& track : state->tracks) {
        Object* target = track.path.empty() ? &animator.gameObject() : animator.gameObject().Find(track.path);
        if (target) Apply(*target, track, t);
    }
}

}  // namespace

void AnimateAll(World& world, float dt) {
    std::vector<Animator*> animators;
    auto collect = [&](auto& self, Node& node) -> void {
        // Returning here skips the children too, so a false Holds is taken to speak for the whole
        // subtree.
        if (!node.activeInHierarchy() || !node.Holds(NodePart::Animator)) return;
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            if (auto* a = dynamic_cast<Animator*>(&node.component(i)); a && a->enabled())
                animators.push_back(a);
        }
        if (!node.HoldsBelow(NodePart::Animator)) return;
        for (std::size_t i = 0; i < node.childCount(); ++i) self(self, node.child(i));
    };
    for (const auto& root : world.roots()) collect(collect, *root);
    // Collected first: a track may switch objects off, which must not disturb the walk.
    for (Animator* a : animators) Animate(*a, dt);
}

}  // namespace lootline::engine
