/*
 * Labels a case button in the player's language, enables it by level and, on a tap, loads its case
 * into the opening panel. Start stores the catalogue that OpenCase reads, so it has to run first.
 * OnEnable rewrites the texts and the lock, and serves language changes too. OpenCase walks the
 * case's list once, making the pictures and filling the panel's rarity pools, from which
 * CaseItemInfo later works out chances.
 */
#include "case_opening/case_bttn.h"

#include <string>

#include "case_opening/open_case.h"
#include "game_common/content_height.h"
#include "game_common/language_rule.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/drop.h"

namespace lootline {
namespace {

// The contents list grows by one row of four pictures.
constexpr float kContentRowHeight = 195;
constexpr std::size_t kPicturesPerRow = 4;

}  // namespace

void CaseBttn::Start() {
    itemsList = RefOf(FindCatalogue(platform()));
    ComponentOn<Image>(ChildAt(gameObject(), "ImageCase")).sprite = iconCase;
}

void CaseBttn::OnEnable() {
    const bool russian = IsRussian(platform().prefs);
    ComponentOn<Text>(ChildAt(gameObject(), "NameCase")).text = russian ? nameCaseRU : nameCaseEN;
    ComponentOn<Text>(ChildAt(gameObject(), "Pricent")).text =
        (russian ? "ЦЕНА КЕЙСА: " : "PRICE CASE: ") + std::to_string(pricentCase) + " p";

    // Worked out again at each enabling and language change, so a level gained in between counts
    // from then on.
    const bool unlocked = Unlocked();
    ComponentOn<Button>(gameObject()).interactable = unlocked;
    // The overlay is only ever hidden here: a locked case shows it as the scene does.
    if (unlocked) {
        ChildAt(gameObject(), "PanelLvl").SetActive(false);
    } else {
        const std::string needs = (russian ? "требуется " : "needs ") + std::to_string(lvlOpenCase);
        ComponentOn<Text>(ChildAt(gameObject(), "PanelLvl/Text")).text =
            needs + (russian ? " уровень" : " level");
    }
}

void CaseBttn::OpenCase() {
    Object& panel = Required(panelOpenCase, "CaseBttn.panelOpenCase");
    Object& content = ChildAt(panel, "ContentCase/Viewport/Content");
    ComponentOn<Image>(ChildAt(panel, "Case/ImageCase")).sprite = iconCase;
    ComponentOn<Text>(ChildAt(panel, "Case/NameCase")).text =
        ByLanguage(platform().prefs, nameCaseRU, nameCaseEN);
    auto& draw = ComponentOn<lootline::OpenCase>(panel);
    draw.pricentCase = pricentCase;
    // The English name whatever the language, unlike the label above, so the panel's nameCase
    // doesn't change with the player's choice.
    draw.nameCase = nameCaseEN;

    const Items& catalogue = Required(itemsList, "CaseBttn.itemsList");
    // Nine items add a row at i = 0, 4 and 8, so the content grows by 3 × 195 = 585.
    for (std::size_t i = 0; i < itemsCase.size(); ++i) {
        const std::int32_t idx = itemsCase[i];
        const ItemsParanetrs& entry = catalogue.At(idx);
        const std::string rarity = RarityName(entry.color);
        // An item whose rarity has no pool in the panel gets neither a picture nor a place in the
        // draw.
        if (std::vector<std::int32_t>* pool = draw.PoolOf(rarity)) {
            Object& picture =
                platform().scene.Instantiate(Required(templateDrop, "CaseBttn.templateDrop"), content);
            ComponentOn<Image>(picture).sprite = entry.items;
            // A picture that takes taps says which item it shows.
            if (Drop* shown = picture.GetComponent<Drop>()) shown->idItems = idx;
            if (Object* price = picture.Find("Price"))
                ComponentOn<Text>(*price).text = PriceText(entry.itemsPricent);
            // Pushed once per listing, duplicates included: the repeats give an item its extra
            // weight within the rarity.
            pool->push_back(idx);
            platform().log.Info(rarity);
        }
        // Counted for every position, so the rows follow the designer's list, not the pictures made.
        if (i % kPicturesPerRow == 0) SetContentHeight(content, ContentHeight(content) + kContentRowHeight);
    }
}

// With lvlOpenCase at 3, a stored LVL of 2 keeps the case locked and 3 opens it. HasKey comes
// first so that a missing level counts as locked, whatever GetInt would give for it.
bool CaseBttn::Unlocked() {
    PreferenceStore& prefs = platform().prefs;
    return lvlOpenCase <= 0 || (prefs.HasKey("LVL") && prefs.GetInt("LVL") >= lvlOpenCase);
}

}  // namespace lootline
