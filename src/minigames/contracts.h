#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "minigames/win_drop_contract.h"
#include "platform/ledger.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

class InventoryStore;
class Items;

// The contract page: three or more marked items are traded for one catalogue item priced
// within half their total above or below it. The marks are the list buttons' own markers;
// leaving the page forgets them with the count, the amount and the candidates.
class Contracts : public Component {
public:
    static constexpr std::string_view kTypeName = "Contracts";
    template <class D>
    static void Describe(D& d) {
        d.Field("contentPanel", &Contracts::contentPanel)
            .Field("pricentText", &Contracts::pricentText)
            .Field("win", &Contracts::win)
            .Field("erorContractPanel", &Contracts::erorContractPanel)
            .Operation("ContractsGo", &Contracts::ContractsGo);
    }

    // The list; its direct children are the item buttons.
    ObjectRef contentPanel;
    ComponentRef<Text> pricentText;
    WinDropContract win;
    // Its child "Panel" holds the messages "TextEror1" (too few items), "TextEror2" (amount
    // out of range), "TextEror3" (no item in the price window) and "TextEror4" (an item is no
    // longer owned).
    ObjectRef erorContractPanel;

    std::int32_t trueDrop = 0;
    // In 64 bits: enough dear items marked together would pass the 32-bit limit.
    std::int64_t amountContract = 0;
    std::vector<std::int32_t> idItemsContrack;

    void OnEnable() override;
    void OnDisable() override;

    // An item button was marked (`x` true) or unmarked.
    void ContractAmount(Object* drop, bool x);
    // The trade: the marked items leave and the drawn item joins the inventory together.
    void ContractsGo();
    // The trade's draw at the marked amount, as ContractsGo draws it, with nothing spent: a side,
    // then one of the candidates; none when the side's window holds no catalogue item.
    std::optional<std::int32_t> Draw(const Items& catalogue);

private:
    void TrueEndFalseWinPanel(bool x);
    void ShowAmount();
    // The list keeps its buttons while the page is away: the marks come off as it leaves.
    void ForgetMarks();
    // Shows the error panel with the message child `message` on; other messages keep their flags.
    void ShowError(std::string_view message);
    // Fills `spent` with the items of the marked buttons, in the order they were marked. They may be spent
    // when they agree with the count and the amount and are all still in the inventory file;
    // otherwise the error panel says so and the log says why.
    bool MarksSpendable(InventoryStore& inventory, const Items& catalogue, std::vector<LedgerItem>& spent);
    // Appends to the candidates every catalogue item priced in the window of the side drawn.
    // With none, the error panel says so and the log names the amount and the side.
    bool CollectCandidates(const Items& catalogue, bool dearer);

    // The buttons marked since the page showed, in the order they were marked, so that neither
    // the trade nor forgetting the marks looks at the whole list; a button counts while it is
    // there and its flag is on.
    std::vector<ObjectRef> marked_;
};

}  // namespace lootline
