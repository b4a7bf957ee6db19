#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the crafting panel, before the player crafts: the exact share of the rolls that succeed
// at the chance the craft would roll against, beside the chance label, and what a failure gives
// back, and a warning when the items are worth more than what they would make. It only reads
// the crafting page.
class CraftOddsView : public Component {
public:
    static constexpr std::string_view kTypeName = "CraftOddsView";
    template <class D>
    static void Describe(D& d) {
        d.Field("exactText", &CraftOddsView::exactText)
            .Field("failureText", &CraftOddsView::failureText)
            .Field("warningText", &CraftOddsView::warningText);
    }

    // "exactly 5001 in 10000 rolls (50.01%)"; empty while every slot is.
    ComponentRef<Text> exactText;
    ComponentRef<Text> failureText;
    // That the items in the slots are worth more than the target: a success then gives less
    // than it takes. Empty otherwise.
    ComponentRef<Text> warningText;

    void OnEnable() override;
    // Every frame, since a slot empties also when its button is destroyed.
    void Update() override;

private:
    struct Shown {
        std::int32_t chance = 0;
        std::size_t filled = 0;
        std::int64_t keptValue = 0;  // the prices of the items a failure may give back, together
        std::int64_t total = 0;      // the prices of every item in the slots
        std::int32_t target = 0;     // the target's price
        bool operator==(const Shown&) const = default;
    };

    void Show(const Shown& now);

    std::optional<Shown> shown_;
};

}  // namespace lootline
