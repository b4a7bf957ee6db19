/*
 * Registers the components of case opening in the registry it is given, which stays the caller's.
 * WinTier is the one type here that goes in through Record instead of Add.
 */
#include "app/game_components.h"
#include "case_opening/case_bttn.h"
#include "case_opening/case_item_info.h"
#include "case_opening/case_odds_view.h"
#include "case_opening/completed_cases.h"
#include "case_opening/open_case.h"
#include "case_opening/scroll_cue.h"
#include "case_opening/scroll_script.h"
#include "case_opening/win_view.h"
#include "engine/registry.h"

namespace lootline {

void RegisterCaseOpening(engine::Registry& r) {
    r.Add<CaseBttn>();
    r.Add<CompletedCases>();

    r.Add<OpenCase>();

    r.Add<ScrollScript>();
    r.Record<WinTier>();
    r.Add<WinView>();
    r.Add<CaseOddsView>();
    r.Add<CaseItemInfo>();
    r.Add<ScrollCue>();
}

}  // namespace lootline
