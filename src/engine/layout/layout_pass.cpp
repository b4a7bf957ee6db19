#include "engine/layout/layout_pass.h"

#include "engine/layout/design_height.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/row_layout.h"
#include "engine/layout/screen_fit.h"
#include "engine/layout/scroll_rect.h"
#include "engine/layout/slider_track.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

// Parents first: a screen fit or a grid places an object before its children lay out theirs.
void LayOutNode(Node& node, float dt) {
    if (!node.activeSelf() || !node.Holds(NodePart::Layout)) return;
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        Component& c = node.component(i);
        if (auto* fit = dynamic_cast<ScreenFit*>(&c))
            fit->Arrange();
        else if (auto* grid = dynamic_cast<GridLayout*>(&c))
            grid->Arrange();
        else if (auto* row = dynamic_cast<RowLayout*>(&c))
            row->Arrange();
        else if (auto* slider = dynamic_cast<Slider*>(&c))
            ArrangeSlider(*slider);
        else if (auto* body = dynamic_cast<DesignHeight*>(&c))
            body->Arrange();
        else if (auto* scroll = dynamic_cast<ScrollRect*>(&c))
            scroll->Settle(dt);
    }
    if (!node.HoldsBelow(NodePart::Layout)) return;  // a long list holds nothing to lay out
    for (std::size_t i = 0; i < node.childCount(); ++i) LayOutNode(node.child(i), dt);
}

}  // namespace

void LayOut(World& world, float dt) {
    for (const auto& root : world.roots()) {
        if (root->activeInHierarchy()) LayOutNode(*root, dt);
    }
}

}  // namespace lootline::engine
