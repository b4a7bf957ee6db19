#pragma once

#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace lootline {

struct DropStatistics;

// The statistics page: what the player's openings came to, from the ledger, built each time
// the page shows and emptied each time it hides. Rarities drawn stand beside their stated
// odds as pairs of bars, and the balance over the ledger's rows is a line of stretched images.
class StatisticsPage : public Component {
public:
    static constexpr std::string_view kTypeName = "StatisticsPage";
    template <class D>
    static void Describe(D& d) {
        d.Field("opened", &StatisticsPage::opened)
            .Field("spent", &StatisticsPage::spent)
            .Field("won", &StatisticsPage::won)
            .Field("net", &StatisticsPage::net)
            .Field("bestDrop", &StatisticsPage::bestDrop)
            .Field("perCase", &StatisticsPage::perCase)
            .Field("cases", &StatisticsPage::cases)
            .Field("rarities", &StatisticsPage::rarities)
            .Field("barHeight", &StatisticsPage::barHeight)
            .Field("balanceLine", &StatisticsPage::balanceLine)
            .Field("balanceTop", &StatisticsPage::balanceTop)
            .Field("balanceBottom", &StatisticsPage::balanceBottom)
            .Field("segment", &StatisticsPage::segment)
            .Field("dropList", &StatisticsPage::dropList)
            .Field("dropRow", &StatisticsPage::dropRow)
            .Field("rowHeight", &StatisticsPage::rowHeight)
            .Field("rarityColors", &StatisticsPage::rarityColors)
            .Field("netColors", &StatisticsPage::netColors)
            .Field("empty", &StatisticsPage::empty)
            .Field("games", &StatisticsPage::games)
            .Field("views", &StatisticsPage::views)
            .Operation("ShowView", &StatisticsPage::ShowView);
    }

    ComponentRef<Text> opened;
    ComponentRef<Text> spent;
    ComponentRef<Text> won;
    ComponentRef<Text> net;
    // An image of the dearest item won; its child "Price" tells the price.
    ObjectRef bestDrop;
    ComponentRef<Text> perCase;
    // The case list, whose case buttons give the cases' names in both languages.
    ObjectRef cases;
    // One child per rarity, named as the odds table names it, each with the bars "Drawn" and
    // "Expected" standing on their bottom edge and the label "Share".
    ObjectRef rarities;
    // The height of the tallest bar.
    float barHeight = 200;
    // The balance chart's area; the line's segments are cloned from `segment` into it.
    ObjectRef balanceLine;
    ComponentRef<Text> balanceTop;
    ComponentRef<Text> balanceBottom;
    ObjectRef segment;
    // The list of the last drops, one `dropRow` each: children "Item" (its picture), "Rarity"
    // (tinted by rarityColors), "Price", "Case" and "Time".
    ObjectRef dropList;
    ObjectRef dropRow;
    float rowHeight = 110;
    // By rarity, in the odds table's order.
    std::vector<Color> rarityColors;
    // The net result's colour when it is a gain (0) and when it is a loss (1).
    std::vector<Color> netColors;
    // Shown instead of the figures before the first opening.
    ObjectRef empty;
    // One row per game, named "Cases", "Contracts", "Crafts" and "Wheel", each with the texts
    // "Name", "In", "Out", "Net" (tinted by netColors), "Best", and "Rarities/<rarity>".
    ObjectRef games;
    // What the lower half shows, one at a time: the last drops (0), the games (1).
    std::vector<ObjectRef> views;

    void OnEnable() override;
    void OnDisable() override;

    void ShowView(std::int32_t index);

private:
    void ShowFigures(const DropStatistics& s, bool russian);
    void ShowRarities(const DropStatistics& s, bool russian);
    void ShowBalance(const std::vector<std::int32_t>& balance);
    void ShowDrops(const DropStatistics& s, bool russian);
    void ShowGames(const DropStatistics& s, bool russian);
    std::string CaseTitle(const std::string& nameEN, bool russian);
};

}  // namespace lootline
