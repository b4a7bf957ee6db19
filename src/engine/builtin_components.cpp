#include "engine/builtin_components.h"

#include "engine/layout/grid_layout.h"
#include "engine/layout/rect_mask.h"
#include "engine/layout/row_layout.h"
#include "engine/layout/scroll_rect.h"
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
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Field("bold", &Text::bold)
        .Field("raycastTarget", &Text::raycastTarget);
    r.Add<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("raycastTarget", &Image::raycastTarget);
    r.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("normalColor", &Button::normalColor)
        .Field("highlightedColor", &Button::highlightedColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor);
    r.Add<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("interactable", &Slider::interactable)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged);
    r.Add<InputField>("InputField")
        .Field("text", &InputField::text)
        .Field("placeholder", &InputField::placeholder)
        .Field("interactable", &InputField::interactable)
        .Field("fontSize", &InputField::fontSize)
        .Field("textColor", &InputField::textColor)
        .Field("placeholderColor", &InputField::placeholderColor)
        .Field("characterLimit", &InputField::characterLimit);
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

    r.Add<GridLayout>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("padding", &GridLayout::padding)
        .Field("childAlignment", &GridLayout::childAlignment);
    r.Add<RowLayout>("RowLayout")
        .Field("spacing", &RowLayout::spacing)
        .Field("padding", &RowLayout::padding)
        .Field("childAlignment", &RowLayout::childAlignment);
    r.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("wheelStep", &ScrollRect::wheelStep)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    r.Add<RectMask>("RectMask");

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
