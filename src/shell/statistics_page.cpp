/*
 * Fills a page of figures from the ledger whenever it is enabled. OnEnable computes one
 * DropStatistics value and passes it, or its balance list, to the Show methods, so the sections
 * agree with each other. Texts, colours and bar heights are overwritten in place, while balance
 * segments and drop rows are cloned and have to be destroyed in OnDisable. The two calls must
 * therefore alternate: enabling twice in a row would double the line and the list. Case names go
 * through CaseTitle, which searches the objects under `cases`.
 */
#include "shell/statistics_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "case_opening/case_bttn.h"
#include "case_opening/drop_statistics.h"
#include "game_common/children.h"
#include "game_common/content_height.h"
#include "game_common/language_rule.h"
#include "game_common/percent_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/time_text.h"
#include "platform/ledger.h"
#include "platform/platform.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// More points than this would draw segments shorter than the line is thick.
constexpr std::size_t kBalancePoints = 60;
// How many cases the line of openings by case names.
constexpr std::size_t kCasesNamed = 2;

// With `sign`, a gain gets a leading plus: 250 gives "+250 p". Zero stays "0 p", and a loss
// already carries its minus from to_string.
std::string Coins(std::int64_t amount, bool sign = false) {
    return (sign && amount > 0 ? "+" : "") + std::to_string(amount) + " p";
}

// Evenly spaced points of the balance, the first and the last among them.
std::vector<std::int32_t> Thinned(const std::vector<std::int32_t>& balance) {
    if (balance.size() <= kBalancePoints) return balance;
    std::vector<std::int32_t> points;
    // Multiplying before dividing spreads the rounding over the whole range and lands exactly on
    // both ends. For 119 balances the index is i * 118 / 59, so 0, 2, 4 and so on up to 118.
    for (std::size_t i = 0; i < kBalancePoints; ++i)
        points.push_back(balance[i * (balance.size() - 1) / (kBalancePoints - 1)]);
    return points;
}

// Where a list row's item came from when no case gave it.
std::string MinigameTitle(LedgerAction action, bool russian) {
    if (action == LedgerAction::Contract) return russian ? "Контракт" : "Contract";
    return russian ? "Крафт" : "Craft";
}

// `row` is the name of the child object to look up, so it must match the scene and is not
// translated; `ru` and `en` are the titles shown.
struct GameTitle {
    const char* row;
    const char* ru;
    const char* en;
};
// In the order of DropStatistics::Game.
constexpr std::array<GameTitle, DropStatistics::kGames> kGameTitles{{
    {"Cases", "Кейсы", "Cases"},
    {"Contracts", "Контракты", "Contracts"},
    {"Crafts", "Крафт", "Crafts"},
    {"Wheel", "Рулетка", "Wheel"},
}};

// Searches depth first, testing an object before its children, so with duplicate names the first
// in tree order wins. The name must match the English one exactly, and null means that no button
// under `object` has it.
const CaseBttn* FindCase(const Object& object, const std::string& nameEN) {
    if (const CaseBttn* button = object.GetComponent<CaseBttn>(); button && button->nameCaseEN == nameEN)
        return button;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (const CaseBttn* found = FindCase(object.child(i), nameEN)) return found;
    }
    return nullptr;
}

}  // namespace

void StatisticsPage::OnEnable() {
    const DropStatistics s = StatisticsOf(platform().ledger.Rows(), FindCatalogue(platform()));
    const bool russian = IsRussian(platform().prefs);
    Required(empty, "StatisticsPage.empty").SetActive(s.openings == 0);
    ShowFigures(s, russian);
    ShowRarities(s, russian);
    ShowBalance(s.balance);
    ShowDrops(s, russian);
    ShowGames(s, russian);
}

// Exactly the view at `index` is switched on and the others off. An index outside the list matches
// none, so every view ends up hidden.
void StatisticsPage::ShowView(std::int32_t index) {
    for (std::size_t i = 0; i < views.size(); ++i)
        Required(views[i], "StatisticsPage.views").SetActive(static_cast<std::int32_t>(i) == index);
}

// Undoes what ShowBalance and ShowDrops cloned, which the next OnEnable would otherwise add to.
// All children of the two areas go, so the templates `segment` and `dropRow` must not be kept
// inside them.
void StatisticsPage::OnDisable() {
    DestroyChildren(platform().scene, Required(balanceLine, "StatisticsPage.balanceLine"));
    Object& list = Required(dropList, "StatisticsPage.dropList");
    DestroyChildren(platform().scene, list);
    SetContentHeight(list, 0);
}

void StatisticsPage::ShowFigures(const DropStatistics& s, bool russian) {
    Required(opened, "StatisticsPage.opened").text =
        (russian ? "Открыто кейсов: " : "Cases opened: ") + std::to_string(s.openings);
    Required(spent, "StatisticsPage.spent").text =
        (russian ? "Потрачено на кейсы: " : "Spent on cases: ") + Coins(s.spent);
    Required(won, "StatisticsPage.won").text =
        (russian ? "Продажи и рулетка: " : "Sales and wheel wins: ") + Coins(s.won);
    Text& result = Required(net, "StatisticsPage.net");
    result.text = (russian ? "Итог: " : "Net result: ") + Coins(s.Net(), true);
    // Breaking even takes the gain colour, since only a result below zero selects index 1. Without
    // exactly two colours the text keeps the one it has.
    if (netColors.size() == 2) result.color = netColors[s.Net() < 0 ? 1 : 0];

    Object& best = Required(bestDrop, "StatisticsPage.bestDrop");
    best.SetActive(s.bestDrop.has_value());
    // With no best drop the image was just hidden, so its old picture and price can stay.
    if (s.bestDrop) {
        const ItemsParanetrs& item = FindCatalogue(platform()).At(*s.bestDrop);
        ComponentOn<Image>(best).sprite = item.items;
        ComponentOn<Text>(ChildAt(best, "Price")).text = Coins(item.itemsPricent);
    }

    // The cases opened most, most first: one line holds two of the longest names with their
    // counts, not the twelve a player who opened every case would list.
    std::vector<std::pair<std::string, std::int32_t>> most = s.perCase;
    // Sorting works on a copy, as `s` is const. The stable sort keeps cases with equal counts in
    // the order of s.perCase, so a tie does not change which names make the cut: counts 3, 5, 5
    // leave the two fives in their given order.
    std::stable_sort(most.begin(), most.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (most.size() > kCasesNamed) most.resize(kCasesNamed);
    std::string byCase;
    for (const auto& [name, count] : most) {
        if (!byCase.empty()) byCase += "   ";
        byCase += CaseTitle(name, russian) + " × " + std::to_string(count);
    }
    Required(perCase, "StatisticsPage.perCase").text = byCase;
}

// Sets both bars of each rarity on one common scale, so that their heights can be compared across
// the chart as well as within a pair.
void StatisticsPage::ShowRarities(const DropStatistics& s, bool russian) {
    Object& chart = Required(rarities, "StatisticsPage.rarities");
    double tallest = 0;
    // The maximum covers drawn and stated shares alike, so no bar can exceed barHeight. If the
    // largest is 0.8 and barHeight is 200, a share of 0.4 becomes 100 high.
    for (std::size_t r = 0; r < kRarityCount; ++r)
        tallest = std::max({tallest, s.DrawnShare(r), RarityChance(r)});
    for (std::size_t r = 0; r < kRarityCount; ++r) {
        Object& rarity = ChildAt(chart, kRarityOdds[r].name);
        const auto height = [&](double share) { return static_cast<float>(barHeight * share / tallest); };
        ChildAt(rarity, "Drawn").rect().sizeDelta.y = height(s.DrawnShare(r));
        ChildAt(rarity, "Expected").rect().sizeDelta.y = height(RarityChance(r));
        ComponentOn<Text>(ChildAt(rarity, "Share")).text =
            PercentText(s.DrawnShare(r), russian, 0) + " / " + ChanceText(RarityChance(r), russian);
    }
}

// Thins the balance to a bounded number of points, scales them to the area and joins each
// neighbouring pair with one stretched clone of `segment`. The labels tell the highest and lowest
// of the thinned points, which are also the ones that fix the vertical scale.
void StatisticsPage::ShowBalance(const std::vector<std::int32_t>& balance) {
    Object& area = Required(balanceLine, "StatisticsPage.balanceLine");
    const std::vector<std::int32_t> points = Thinned(balance);
    const auto [low, high] = std::minmax_element(points.begin(), points.end());
    // For an empty list both iterators equal end() and must not be dereferenced, hence the check
    // before each label.
    Required(balanceTop, "StatisticsPage.balanceTop").text = points.empty() ? "" : Coins(*high);
    Required(balanceBottom, "StatisticsPage.balanceBottom").text = points.empty() ? "" : Coins(*low);
    // A single point still gets its labels but has no neighbour to join. Leaving here also keeps
    // points.size() - 1 from being zero in the division below.
    if (points.size() < 2) return;

    const Vec2 size = area.rect().sizeDelta;
    const double bottom = *low;
    const double span = *high - bottom;
    // Maps a point to coordinates around the area's centre, running from minus half to plus half
    // of its size. With a low of 2400 and a high of 4000, a balance of 3200 gives 0.5 - 0.5 and
    // lies at mid height. A flat balance has no span to divide by and is drawn through the middle.
    const auto at = [&](std::size_t i) {
        const double x = size.x * (static_cast<double>(i) / (points.size() - 1) - 0.5);
        const double y = span == 0 ? 0 : size.y * ((points[i] - bottom) / span - 0.5);
        return Vec2{static_cast<float>(x), static_cast<float>(y)};
    };
    const Object& piece = Required(segment, "StatisticsPage.segment");
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = at(i - 1), b = at(i);
        const float dx = b.x - a.x, dy = b.y - a.y;
        Object& line = platform().scene.Instantiate(piece, area);
        RectTransform& rect = line.rect();
        // The clone is placed by its midpoint, then stretched and turned about it, which presumes
        // a template with a centred pivot.
        rect.anchoredPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        // As long as the gap plus the line's thickness, so that neighbouring segments meet.
        rect.sizeDelta.x = std::hypot(dx, dy) + rect.sizeDelta.y;
        // atan2 gives radians and the rotation is set in degrees: equal dx and dy make 45, and a
        // falling balance gives a negative angle.
        rect.rotation = static_cast<float>(std::atan2(dy, dx) * 180 / std::numbers::pi);
    }
}

void StatisticsPage::ShowDrops(const DropStatistics& s, bool russian) {
    Object& list = Required(dropList, "StatisticsPage.dropList");
    const Object& templ = Required(dropRow, "StatisticsPage.dropRow");
    const Items& catalogue = FindCatalogue(platform());
    for (const DropStatistics::Drop& drop : s.lastDrops) {
        Object& row = platform().scene.Instantiate(templ, list);
        // An item the catalogue does not hold keeps the template's picture, price and tint, while
        // the row still gets its case and time.
        if (catalogue.Holds(drop.idItems)) {
            const ItemsParanetrs& item = catalogue.At(drop.idItems);
            ComponentOn<Image>(ChildAt(row, "Item")).sprite = item.items;
            ComponentOn<Text>(ChildAt(row, "Price")).text = Coins(item.itemsPricent);
            // Item colours count from 1 and rarityColors from 0. A colour of 0 wraps round to the
            // largest size_t, so the single comparison below rejects it along with values that are
            // too high.
            const auto rarity = static_cast<std::size_t>(item.color) - 1;
            if (rarity < rarityColors.size())
                ComponentOn<Image>(ChildAt(row, "Rarity")).color = rarityColors[rarity];
        }
        ComponentOn<Text>(ChildAt(row, "Case")).text =
            drop.minigame ? MinigameTitle(*drop.minigame, russian) : CaseTitle(drop.caseName, russian);
        ComponentOn<Text>(ChildAt(row, "Time")).text = TimeText(drop.time, russian);
    }
    // The height follows from the number of drops: at 110 per row, three drops need 330. It has to
    // count the same list the loop cloned rows for.
    SetContentHeight(list, rowHeight * static_cast<float>(s.lastDrops.size()));
}

void StatisticsPage::ShowGames(const DropStatistics& s, bool russian) {
    Object& rows = Required(games, "StatisticsPage.games");
    for (std::size_t g = 0; g < DropStatistics::kGames; ++g) {
        const DropStatistics::GameFigures& game = s.games[g];
        // Figures and titles are matched by position alone, so kGameTitles has to change together
        // with the DropStatistics::Game order.
        const GameTitle& title = kGameTitles[g];
        Object& row = ChildAt(rows, title.row);
        ComponentOn<Text>(ChildAt(row, "Name")).text =
            std::string(russian ? title.ru : title.en) + " × " + std::to_string(game.played);
        ComponentOn<Text>(ChildAt(row, "In")).text = Coins(game.in);
        ComponentOn<Text>(ChildAt(row, "Out")).text = Coins(game.out);
        Text& result = ComponentOn<Text>(ChildAt(row, "Net"));
        result.text = Coins(game.Net(), true);
        if (netColors.size() == 2) result.color = netColors[game.Net() < 0 ? 1 : 0];
        // A game never played has no best result, and a dash keeps that apart from a best of 0 p.
        ComponentOn<Text>(ChildAt(row, "Best")).text = game.played == 0 ? "—" : Coins(game.best);
        for (std::size_t r = 0; r < kRarityCount; ++r)
            ComponentOn<Text>(ChildAt(row, "Rarities/" + std::string(kRarityOdds[r].name))).text =
                std::to_string(game.given[r]);
    }
}

// Turns the English name from the ledger into a title in the current language. An empty name
// becomes a general word for a case, and a name without a button is shown as it stands, in English
// even on a Russian page.
std::string StatisticsPage::CaseTitle(const std::string& nameEN, bool russian) {
    const CaseBttn* button =
        nameEN.empty() ? nullptr : FindCase(Required(cases, "StatisticsPage.cases"), nameEN);
    if (!button) return nameEN.empty() ? (russian ? "Кейс" : "A case") : nameEN;
    return russian ? button->nameCaseRU : button->nameCaseEN;
}

}  // namespace lootline
