#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the crafting panel, before the player crafts: the exact share of the rolls that succeed
// at the chance the craft would roll against, beside the chance label, and what a failure gives
// back. It only reads the crafting page.
class CraftOddsView : public Component {
public:
    static constexpr std::string_view kTypeName = "CraftOddsView";
    template <class D>
    static void Describe(D& d) {
        d.Field("exactText", &CraftOddsView::exactText).Field("failureText", &CraftOddsView::failureText);
    }

    // "exactly 5001 in 10000 rolls (50.01%)"; empty while every slot is.
    ComponentRef<Text> exactText;
    ComponentRef<Text> failureText;

    void OnEnable() override;
    // Every frame, since a slot empties also when its button is destroyed.
    void Update() override;

private:
    struct Shown {
        std::int32_t chance = 0;
        std::size_t filled = 0;
        std::int64_t keptValue = 0;  // the prices of the items a failure may give back, together
        bool operator==(const Shown&) const = default;
    };

    void Show(const Shown& now);

    std::optional<Shown> shown_;
};

}  // namespace lootline
