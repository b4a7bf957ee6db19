#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the contract page beside its Contracts, before the player trades: each side's chance, the
// prices its window takes for the marked amount and each candidate's chance, or that the side
// holds no item and the trade would be refused; and what the marks lack before a trade is
// refused for it. It only reads the page.
class ContractOddsView : public Component {
public:
    static constexpr std::string_view kTypeName = "ContractOddsView";
    template <class D>
    static void Describe(D& d) {
        d.Field("dearerText", &ContractOddsView::dearerText)
            .Field("cheaperText", &ContractOddsView::cheaperText)
            .Field("needText", &ContractOddsView::needText);
    }

    ComponentRef<Text> dearerText;
    ComponentRef<Text> cheaperText;
    // What the marks still lack for a trade (more items, a larger or a smaller amount), or that
    // they are ready.
    ComponentRef<Text> needText;

    void OnEnable() override;
    // Every frame, since the amount changes with each tap on the list.
    void Update() override;

private:
    void ShowSide(Text& label, bool dearer, std::int64_t amount);
    void ShowNeed(Text& label, std::int32_t marked, std::int64_t amount);

    std::optional<std::int64_t> shownAmount_;
    std::int32_t shownMarked_ = 0;
};

}  // namespace lootline
