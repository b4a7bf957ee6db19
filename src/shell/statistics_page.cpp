#include "shell/statistics_page.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <string>

#include "case_opening/case_bttn.h"
#include "case_opening/drop_statistics.h"
#include "game_common/children.h"
#include "game_common/content_height.h"
#include "game_common/language_rule.h"
#include "game_common/percent_text.h"
#include "game_common/scene_lookup.h"
#include "platform/ledger.h"
#include "platform/platform.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// More points than this would draw segments shorter than the line is thick.
constexpr std::size_t kBalancePoints = 60;

std::string Coins(std::int64_t amount, bool sign = false) {
    return (sign && amount > 0 ? "+" : "") + std::to_string(amount) + " p";
}

// "24.12.2026 10:18" in Russian, "2026-12-24 10:18" in English, in the device's time zone.
std::string TimeText(std::int64_t seconds, bool russian) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    const std::tm* local = std::localtime(&t);
    if (!local) return {};
    char text[32];
    std::strftime(text, sizeof text, russian ? "%d.%m.%Y %H:%M" : "%Y-%m-%d %H:%M", local);
    return text;
}

// Evenly spaced points of the balance, the first and the last among them.
std::vector<std::int32_t> Thinned(const std::vector<std::int32_t>& balance) {
    if (balance.size() <= kBalancePoints) return balance;
    std::vector<std::int32_t> points;
    for (std::size_t i = 0; i < kBalancePoints; ++i)
        points.push_back(balance[i * (balance.size() - 1) / (kBalancePoints - 1)]);
    return points;
}

// Where a list row's item came from when no case gave it.
std::string MinigameTitle(LedgerAction action, bool russian) {
    if (action == LedgerAction::Contract) return russian ? "Контракт" : "Contract";
    return russian ? "Крафт" : "Craft";
}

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
}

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
    if (netColors.size() == 2) result.color = netColors[s.Net() < 0 ? 1 : 0];

    Object& best = Required(bestDrop, "StatisticsPage.bestDrop");
    best.SetActive(s.bestDrop.has_value());
    if (s.bestDrop) {
        const ItemsParanetrs& item = FindCatalogue(platform()).At(*s.bestDrop);
        ComponentOn<Image>(best).sprite = item.items;
        ComponentOn<Text>(ChildAt(best, "Price")).text = Coins(item.itemsPricent);
    }

    std::string byCase;
    for (const auto& [name, count] : s.perCase) {
        if (!byCase.empty()) byCase += "   ";
        byCase += CaseTitle(name, russian) + " × " + std::to_string(count);
    }
    Required(perCase, "StatisticsPage.perCase").text = byCase;
}

void StatisticsPage::ShowRarities(const DropStatistics& s, bool russian) {
    Object& chart = Required(rarities, "StatisticsPage.rarities");
    double tallest = 0;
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

void StatisticsPage::ShowBalance(const std::vector<std::int32_t>& balance) {
    Object& area = Required(balanceLine, "StatisticsPage.balanceLine");
    const std::vector<std::int32_t> points = Thinned(balance);
    const auto [low, high] = std::minmax_element(points.begin(), points.end());
    Required(balanceTop, "StatisticsPage.balanceTop").text = points.empty() ? "" : Coins(*high);
    Required(balanceBottom, "StatisticsPage.balanceBottom").text = points.empty() ? "" : Coins(*low);
    if (points.size() < 2) return;

    const Vec2 size = area.rect().sizeDelta;
    const double bottom = *low;
    const double span = *high - bottom;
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
        rect.anchoredPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        // As long as the gap plus the line's thickness, so that neighbouring segments meet.
        rect.sizeDelta.x = std::hypot(dx, dy) + rect.sizeDelta.y;
        rect.rotation = static_cast<float>(std::atan2(dy, dx) * 180 / std::numbers::pi);
    }
}

void StatisticsPage::ShowDrops(const DropStatistics& s, bool russian) {
    Object& list = Required(dropList, "StatisticsPage.dropList");
    const Object& templ = Required(dropRow, "StatisticsPage.dropRow");
    const Items& catalogue = FindCatalogue(platform());
    for (const DropStatistics::Drop& drop : s.lastDrops) {
        Object& row = platform().scene.Instantiate(templ, list);
        if (catalogue.Holds(drop.idItems)) {
            const ItemsParanetrs& item = catalogue.At(drop.idItems);
            ComponentOn<Image>(ChildAt(row, "Item")).sprite = item.items;
            ComponentOn<Text>(ChildAt(row, "Price")).text = Coins(item.itemsPricent);
            const auto rarity = static_cast<std::size_t>(item.color) - 1;
            if (rarity < rarityColors.size())
                ComponentOn<Image>(ChildAt(row, "Rarity")).color = rarityColors[rarity];
        }
        ComponentOn<Text>(ChildAt(row, "Case")).text =
            drop.minigame ? MinigameTitle(*drop.minigame, russian) : CaseTitle(drop.caseName, russian);
        ComponentOn<Text>(ChildAt(row, "Time")).text = TimeText(drop.time, russian);
    }
    SetContentHeight(list, rowHeight * static_cast<float>(s.lastDrops.size()));
}

std::string StatisticsPage::CaseTitle(const std::string& nameEN, bool russian) {
    const CaseBttn* button =
        nameEN.empty() ? nullptr : FindCase(Required(cases, "StatisticsPage.cases"), nameEN);
    if (!button) return nameEN.empty() ? (russian ? "Кейс" : "A case") : nameEN;
    return russian ? button->nameCaseRU : button->nameCaseEN;
}

}  // namespace lootline
