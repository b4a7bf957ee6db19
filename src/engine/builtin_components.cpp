#include "engine/builtin_components.h"

#include "engine/registry.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/widgets.h"

namespace lootline::engine {

void RegisterEngineComponents(Registry& r) {
    r.Enum<TextAlign>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                       "LowerLeft", "LowerCenter", "LowerRight"});
    r.Enum<AnimatedProperty>({"PositionX", "PositionY", "ScaleX", "ScaleY", "Alpha", "Active"});
    r.Enum<ColliderShape>({"Box", "Circle", "Polygon"});

    r.Add<Text>("Text")
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit);
    r.Add<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("preserveAspect", &Image::preserveAspect);
    r.Add<Button>("Button").Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
    r.Add<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value);
    r.Add<InputField>("InputField").Field("text", &InputField::text).Field("placeholder", &InputField::placeholder);
    r.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);

    r.Record<AnimationKey>("AnimationKey").Field("time", &AnimationKey::time).Field("value", &AnimationKey::value);
    r.Record<AnimationTrack>("AnimationTrack")
        .Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys);
    r.Record<AnimationState>("AnimationState")
        .Field("name", &AnimationState::name)
        .Field("length", &AnimationState::length)
        .Field("loop", &AnimationState::loop)
        .Field("tracks", &AnimationState::tracks);
    r.Add<Animator>("Animator").Field("states", &Animator::states).Field("defaultState", &Animator::defaultState);

    r.Add<Collider2D>("Collider2D")
        .Field("shape", &Collider2D::shape)
        .Field("size", &Collider2D::size)
        .Field("offset", &Collider2D::offset)
        .Field("radius", &Collider2D::radius)
        .Field("points", &Collider2D::points)
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("dynamic", &Collider2D::dynamic)
        .Field("layer", &Collider2D::layer);
}

}  // namespace lootline::engine
