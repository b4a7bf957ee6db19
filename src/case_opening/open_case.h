#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ledger.h"
#include "platform/scene.h"
#include "platform/xml.h"

namespace lootline {

class Items;
struct ItemsParanetrs;

// The case panel: pays for an opening, fills the strip by the rarity odds, shows the won item
// and sells or keeps it. Closing the panel forgets the case.
class OpenCase : public Component {
public:
    static constexpr std::string_view kTypeName = "OpenCase";
    template <class D>
    static void Describe(D& d) {
        d.Field("templateDrop", &OpenCase::templateDrop)
            .Field("sp", &OpenCase::sp)
            .Field("caseOpner", &OpenCase::caseOpner)
            .Field("noBalans", &OpenCase::noBalans)
            .Field("winObj", &OpenCase::winObj)
            .Field("contentObj", &OpenCase::contentObj)
            .Field("sellConfirm", &OpenCase::sellConfirm)
            .Operation("simulateCases", &OpenCase::simulateCases)
            .Operation("SellEndSaveDrop", &OpenCase::SellEndSaveDrop)
            .Operation("ConfirmSale", &OpenCase::ConfirmSale);
    }

    // Its name is the stem of the strip items' names; its tag picks the stop sound.
    ObjectRef templateDrop;
    // The strip panel; its child "Lenta" carries the strip.
    ObjectRef sp;
    ObjectRef caseOpner;
    ObjectRef noBalans;
    // Entry 0 holds the won picture, entry 2 the sale text.
    std::vector<ObjectRef> winObj;
    // Entries 0 to 2 give way to the win view; entries from 1 on are buttons, locked during a draw.
    std::vector<ObjectRef> contentObj;
    // A win worth more than ten case prices, or of the two rarest rarities, is sold only once
    // the player confirms in this window, whose child "Panel/Text" asks.
    ObjectRef sellConfirm;

    // A draw is running; the strip reads it every frame.
    bool open = false;
    std::vector<std::int32_t> idItemsBlue;
    std::vector<std::int32_t> idItemsVioletBlue;
    std::vector<std::int32_t> idItemsPurple;
    std::vector<std::int32_t> idItemsRed;
    std::vector<std::int32_t> idItemsAmber;
    ObjectRef winObject;
    std::int32_t pricentCase = 0;
    // The case's English name, which the ledger's rows of its openings carry.
    std::string nameCase;
    // The draw's pending action (PendingActions): the price to return until the item is won,
    // then the item to keep; 0 once it is sold or kept.
    std::int64_t drawAction = 0;

    void OnDisable() override;

    void simulateCases();
    // The strip stopped with `y` under the pointer.
    void Win(Object& y);
    // true sells the won item (asking first when it is dear), false keeps it.
    void SellEndSaveDrop(bool sellLeave);
    // The player's yes to the question: the won item is sold.
    void ConfirmSale();

    // The pool of a rarity name, or none for a name outside the five.
    std::vector<std::int32_t>* PoolOf(std::string_view rarityName);
    // One strip position: a roll in [0, 1000) picks the pool by the odds, then a second draw
    // picks within it. The pool must not be empty.
    std::int32_t DrawItem();

private:
    void BttnActive(bool x);
    // 70 clones of `templ` under the strip, each an item drawn by the odds.
    void FillStrip(const Object& templ, const Items& catalogue, Object& lenta);
    // The names of the rarities whose pools are empty, joined by ", "; empty when none is.
    std::string EmptyPools();
    Object& Won();
    std::int32_t SalePrice(const Object& item);
    // Whether the won item is dear enough to ask before it is sold; the question is then put
    // in the window's text.
    bool AsksFirst();
    void EndDraw(bool sellLeave);
    // Whether a keep of the won item already tried to write it to the inventory file, and it
    // is there: a failed write may have reached the disk all the same.
    bool KeepReachedTheFile(const PendingAction& draw);

    // Whether this draw's keep was tried: its save id is given as the item is won, so the id
    // alone does not say.
    bool keepTried_ = false;
};

}  // namespace lootline
