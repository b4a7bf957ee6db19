#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the contract page beside its Contracts, before the player trades: each side's chance, the
// prices its window takes for the marked amount and each candidate's chance, or that the side
// holds no item and the trade would be refused. It only reads the page.
class ContractOddsView : public Component {
public:
    static constexpr std::string_view kTypeName = "ContractOddsView";
    template <class D>
    static void Describe(D& d) {
        d.Field("dearerText", &ContractOddsView::dearerText)
            .Field("cheaperText", &ContractOddsView::cheaperText);
    }

    ComponentRef<Text> dearerText;
    ComponentRef<Text> cheaperText;

    void OnEnable() override;
    // Every frame, since the amount changes with each tap on the list.
    void Update() override;

private:
    void ShowSide(Text& label, bool dearer, std::int64_t amount);

    std::optional<std::int64_t> shownAmount_;
};

}  // namespace lootline
