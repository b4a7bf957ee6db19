#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the case panel, before a player pays: what the case returns on average, the chance of
// its rarest rarity, the chance of every picture of its contents, and the price on the open control. Bound
// after the case button's OpenCase, which builds the pictures.
class CaseOddsView : public Component {
public:
    static constexpr std::string_view kTypeName = "CaseOddsView";
    template <class D>
    static void Describe(D& d) {
        d.Field("summary", &CaseOddsView::summary)
            .Field("content", &CaseOddsView::content)
            .Field("openPrice", &CaseOddsView::openPrice)
            .Operation("Show", &CaseOddsView::Show);
    }

    // "Returns 86% of its price on average · Legendary: 2.9%".
    ComponentRef<Text> summary;
    // The contents list; each picture's child "Chance" gets the chance of its place.
    ObjectRef content;
    // On the open control: what an opening costs ("800 p").
    ComponentRef<Text> openPrice;

    // `caseButton` carries the CaseBttn whose case the panel shows.
    void Show(Object* caseButton);
};

}  // namespace lootline
