/*
 * Tells a Registry which enums, records and components the engine itself provides, so that scene
 * values can be loaded into their fields. It holds no state: everything goes into the registry
 * passed in.
 */
#include "engine/builtin_components.h"

#include "engine/layout/design_height.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/rect_mask.h"
#include "engine/layout/row_layout.h"
#include "engine/layout/screen_fit.h"
#include "engine/layout/scroll_rect.h"
#include "engine/registry.h"
#include "engine/services/advert_screen.h"
#include "engine/ui/sorting_order.h"
#include "engine/ui/version_label.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/widgets.h"

namespace lootline::engine {

void RegisterEngineComponents(Registry& r) {
    // Scene files may give an enum field one of these names or a plain 32-bit number, so renaming
    // one breaks the scenes that use it.
    r.Enum<TextAlign>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                       "LowerLeft", "LowerCenter", "LowerRight"});
    r.Enum<AnimatedProperty>({"PositionX", "PositionY", "ScaleX", "ScaleY", "Alpha", "Active"});
    r.Enum<ColliderShape>({"Box", "Circle", "Polygon"});

    r.Add<Text>();
    r.Add<Image>();
    r.Add<Button>();
    r.Add<Slider>();
    r.Add<InputField>();
    r.Add<AudioSource>();

    // A record's codec looks its type up in the registry on load and on copy, so these need
    // entries besides the component's own.
    r.Record<AnimationKey>();
    r.Record<AnimationTrack>();
    r.Record<AnimationState>();
    r.Add<Animator>();

    r.Add<GridLayout>();
    r.Add<RowLayout>();
    r.Add<ScrollRect>();
    r.Add<RectMask>();
    r.Add<ScreenFit>();
    r.Add<DesignHeight>();
    r.Add<SortingOrder>();
    r.Add<VersionLabel>();

    r.Add<Collider2D>();

    r.Add<AdvertScreen>();
}

}  // namespace lootline::engine
