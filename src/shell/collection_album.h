#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace lootline {

class CaseBttn;
class Collection;

// The collection album: one case at a time, its contents as a grid in which an item the
// player has ever won shows in colour with how many the inventory holds now and an item never
// won shows as a dark silhouette, the case's completion, and the whole catalogue's. Built each
// time the page shows; the arrows go through the cases in the case list's order, and the case
// panel opens the album at its own case.
class CollectionAlbum : public Component {
public:
    static constexpr std::string_view kTypeName = "CollectionAlbum";
    template <class D>
    static void Describe(D& d) {
        d.Field("cases", &CollectionAlbum::cases)
            .Field("panel", &CollectionAlbum::panel)
            .Field("caseIcon", &CollectionAlbum::caseIcon)
            .Field("caseName", &CollectionAlbum::caseName)
            .Field("caseCompletion", &CollectionAlbum::caseCompletion)
            .Field("complete", &CollectionAlbum::complete)
            .Field("catalogueCompletion", &CollectionAlbum::catalogueCompletion)
            .Field("grid", &CollectionAlbum::grid)
            .Field("cell", &CollectionAlbum::cell)
            .Field("toCase", &CollectionAlbum::toCase)
            .Field("rarityColors", &CollectionAlbum::rarityColors)
            .Field("silhouette", &CollectionAlbum::silhouette)
            .Operation("Next", &CollectionAlbum::Next)
            .Operation("Previous", &CollectionAlbum::Previous)
            .Operation("ShowPanelCase", &CollectionAlbum::ShowPanelCase)
            .Operation("OpenShownCase", &CollectionAlbum::OpenShownCase);
    }

    // The case buttons' parent, whose order the album follows.
    ObjectRef cases;
    // The case panel, whose case ShowPanelCase shows and OpenShownCase fills.
    ObjectRef panel;
    ComponentRef<Image> caseIcon;
    ComponentRef<Text> caseName;
    // "7 / 13".
    ComponentRef<Text> caseCompletion;
    // Shown when the case is complete.
    ObjectRef complete;
    ComponentRef<Text> catalogueCompletion;
    // The grid's cells are made from `cell` as needed and kept: children "Count" (the copies
    // held), "Picture" and "Rarity" (tinted by rarityColors once the item is won).
    ObjectRef grid;
    ObjectRef cell;
    // The link back to the case: it opens only an unlocked case.
    ComponentRef<Button> toCase;
    // By rarity, from the most common.
    std::vector<Color> rarityColors;
    // The tint of an item never won.
    Color silhouette{0.03f, 0.025f, 0.06f, 1};

    // Run-time: the position of the case shown in the case list.
    std::int32_t shown = 0;

    void OnEnable() override;

    void Next();
    void Previous();
    // Shows, now or at the page's next showing, the case that the case panel holds.
    void ShowPanelCase();
    // Opens the case shown on the case panel, as its button in the case list does.
    void OpenShownCase();

private:
    std::vector<CaseBttn*> CaseButtons() const;
    void Show();
    void ShowCell(Object& cell, std::int32_t idItems, const Collection& collection);
};

}  // namespace lootline
