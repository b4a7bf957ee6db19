/*
 * Shows one case of the case list at a time, with its items and the player's progress. The arrows
 * and the case panel only move the index `shown`; Show then wraps it into range, reads the
 * collection afresh and fills the labels, the link to the case and the grid, with one ShowCell per
 * item. The buttons are collected again on each call, so only the index and the cells already made
 * carry over between showings.
 */
#include "shell/collection_album.h"

#include <string>

#include "case_opening/case_bttn.h"
#include "case_opening/case_odds_view.h"
#include "case_opening/collection.h"
#include "case_opening/open_case.h"
#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "player_data/items.h"
#include "shell/swich_categories.h"

namespace lootline {
namespace {

// The case panel's page.
constexpr std::int32_t kCasePanelPage = 4;

std::string Fraction(const Completion& completion) {
    return std::to_string(completion.won) + " / " + std::to_string(completion.total);
}

}  // namespace

void CollectionAlbum::OnEnable() { Show(); }

void CollectionAlbum::Next() {
    ++shown;
    Show();
}

void CollectionAlbum::Previous() {
    --shown;
    Show();
}

// Matches by the English name whatever the player's language; with no match the album stays where
// it was. While the album's page is off only the index is set, and OnEnable draws it later.
void CollectionAlbum::ShowPanelCase() {
    const std::string& nameEN = ComponentOn<OpenCase>(Required(panel, "CollectionAlbum.panel")).nameCase;
    const std::vector<CaseBttn*> buttons = CaseButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->nameCaseEN == nameEN) shown = static_cast<std::int32_t>(i);
    }
    if (gameObject().activeInHierarchy()) Show();
}

void CollectionAlbum::OpenShownCase() {
    const std::vector<CaseBttn*> buttons = CaseButtons();
    if (buttons.empty()) return;
    // Indexed without wrapping, so this relies on an earlier Show having brought `shown` into the
    // list's range.
    CaseBttn& button = *buttons[static_cast<std::size_t>(shown)];
    if (!button.Unlocked()) return;
    OnCategoriesSystems<SwichCategories>(platform()).ActiveCategories(kCasePanelPage);
    button.OpenCase();
    ComponentOn<CaseOddsView>(Required(panel, "CollectionAlbum.panel")).Show(&button.gameObject());
}

std::vector<CaseBttn*> CollectionAlbum::CaseButtons() const {
    const Object& list = Required(cases, "CollectionAlbum.cases");
    std::vector<CaseBttn*> buttons;
    for (std::size_t i = 0; i < list.childCount(); ++i) {
        // Children without a CaseBttn are skipped, so positions count buttons, not children.
        if (CaseBttn* button = list.child(i).GetComponent<CaseBttn>()) buttons.push_back(button);
    }
    return buttons;
}

void CollectionAlbum::Show() {
    const std::vector<CaseBttn*> buttons = CaseButtons();
    if (buttons.empty()) return;
    const auto count = static_cast<std::int32_t>(buttons.size());
    // The remainder keeps the sign of `shown`, hence the added count: with 5 cases, -1 becomes 4,
    // the last case, and 5 becomes 0, the first. The early return above keeps count from being 0.
    shown = (shown % count + count) % count;
    CaseBttn& button = *buttons[static_cast<std::size_t>(shown)];
    const Collection collection = Collection::Read(platform());
    const bool russian = IsRussian(platform().prefs);

    Required(caseIcon, "CollectionAlbum.caseIcon").sprite = button.iconCase;
    Required(caseName, "CollectionAlbum.caseName").text = russian ? button.nameCaseRU : button.nameCaseEN;
    const Completion completion = collection.CompletionOf(button.itemsCase);
    Required(caseCompletion, "CollectionAlbum.caseCompletion").text = Fraction(completion);
    Required(complete, "CollectionAlbum.complete").SetActive(completion.Complete());
    Required(toCase, "CollectionAlbum.toCase").interactable = button.Unlocked();

    const Items& catalogue = FindCatalogue(platform());
    std::vector<std::int32_t> everything;
    for (std::size_t i = 0; i < catalogue.item.size(); ++i)
        everything.push_back(static_cast<std::int32_t>(i));
    Required(catalogueCompletion, "CollectionAlbum.catalogueCompletion").text =
        (russian ? "Вся коллекция: " : "Whole collection: ") + Fraction(collection.CompletionOf(everything));

    Object& cells = Required(grid, "CollectionAlbum.grid");
    const std::vector<std::int32_t> items = DistinctItems(button.itemsCase);
    // Cells are added but not removed: after a case of 7 items, one of 13 makes 6 more, and going
    // back switches those 6 off below.
    while (cells.childCount() < items.size()) {
        Object& made = platform().scene.Instantiate(Required(cell, "CollectionAlbum.cell"), cells);
        made.SetName("Item" + std::to_string(cells.childCount()));
    }
    for (std::size_t i = 0; i < cells.childCount(); ++i) {
        cells.child(i).SetActive(i < items.size());
        if (i < items.size()) ShowCell(cells.child(i), items[i], collection);
    }
}

void CollectionAlbum::ShowCell(Object& place, std::int32_t idItems, const Collection& collection) {
    const Items& catalogue = FindCatalogue(platform());
    if (!catalogue.Holds(idItems)) return;
    const ItemsParanetrs& item = catalogue.At(idItems);
    const bool won = collection.Won(idItems);
    Image& picture = ComponentOn<Image>(ChildAt(place, "Picture"));
    picture.sprite = item.items;
    picture.color = won ? Color{1, 1, 1, 1} : silhouette;
    // An item won but no longer held keeps its colours and loses only its count.
    const std::int32_t held = collection.Held(idItems);
    Object& count = ChildAt(place, "Count");
    count.SetActive(held > 0);
    ComponentOn<Text>(count).text = "×" + std::to_string(held);
    // Rarity 1 takes the first colour; a 0 wraps round to a huge unsigned value, fails the size
    // test below and leaves the strip dark.
    const auto rarity = static_cast<std::size_t>(item.color) - 1;
    Image& strip = ComponentOn<Image>(ChildAt(place, "Rarity"));
    strip.color = won && rarity < rarityColors.size() ? rarityColors[rarity] : silhouette;
}

}  // namespace lootline
