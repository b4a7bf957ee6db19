#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The quick sale on the inventory page: "sell duplicates" and "sell everything below a
// rarity", each asked once in a window that shows how many items go and what they bring
// ("Panel/Title"; "Panel/Rarity" chooses the rarity; "Panel/Yes", "Panel/No"). Locked items
// are never among them.
class QuickSell : public Component {
public:
    static constexpr std::string_view kTypeName = "QuickSell";
    template <class D>
    static void Describe(D& d) {
        d.Field("window", &QuickSell::window)
            .Field("list", &QuickSell::list)
            .Operation("AskDuplicates", &QuickSell::AskDuplicates)
            .Operation("AskBelowRarity", &QuickSell::AskBelowRarity)
            .Operation("NextRarity", &QuickSell::NextRarity)
            .Operation("Confirm", &QuickSell::Confirm)
            .Operation("Cancel", &QuickSell::Cancel);
    }

    ObjectRef window;
    // The inventory's list container, built again after a sale.
    ObjectRef list;

    // Leaving the page closes the question.
    void OnDisable() override;

    void AskDuplicates();
    // Starts from everything below Rare.
    void AskBelowRarity();
    // Below the next rarity up, round again after the rarest.
    void NextRarity();
    // Sells what the window shows, when the file still holds just that; otherwise the window
    // shows what a sale would now take, and the player is asked again.
    void Confirm();
    void Cancel();

private:
    struct Asked {
        std::int64_t count = 0;
        std::int64_t value = 0;
        friend bool operator==(const Asked&, const Asked&) = default;
    };
    // Shows the window for the sale chosen, and what it takes now.
    void Show();

    bool duplicates_ = true;
    std::int32_t rarity_ = 3;
    Asked asked_;
};

}  // namespace lootline
