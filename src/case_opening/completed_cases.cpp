/*
 * Reads the collection once each time the list is enabled and checks every case button against it,
 * setting the "Complete" child on or off; children without a CaseBttn are passed over.
 */
#include "case_opening/completed_cases.h"

#include "case_opening/case_bttn.h"
#include "case_opening/collection.h"
#include "game_common/scene_lookup.h"

namespace lootline {

void CompletedCases::OnEnable() {
    Object& buttons = Required(list, "CompletedCases.list");
    const Collection collection = Collection::Read(platform());
    for (std::size_t i = 0; i < buttons.childCount(); ++i) {
        Object& button = buttons.child(i);
        if (const CaseBttn* c = button.GetComponent<CaseBttn>())
            ChildAt(button, "Complete").SetActive(collection.CompletionOf(c->itemsCase).Complete());
    }
}

}  // namespace lootline
