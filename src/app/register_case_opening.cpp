#include "app/game_components.h"
#include "case_opening/case_bttn.h"
#include "case_opening/open_case.h"
#include "case_opening/scroll_script.h"
#include "engine/registry.h"

namespace lootline {

void RegisterCaseOpening(engine::Registry& r) {
    r.Add<CaseBttn>("CaseBttn")
        .Field("iconCase", &CaseBttn::iconCase)
        .Field("nameCaseRU", &CaseBttn::nameCaseRU)
        .Field("nameCaseEN", &CaseBttn::nameCaseEN)
        .Field("pricentCase", &CaseBttn::pricentCase)
        .Field("itemsCase", &CaseBttn::itemsCase)
        .Field("panelOpenCase", &CaseBttn::panelOpenCase)
        .Field("templateDrop", &CaseBttn::templateDrop)
        .Field("lvlOpenCase", &CaseBttn::lvlOpenCase)
        .Operation("OpenCase", &CaseBttn::OpenCase);

    r.Add<OpenCase>("OpenCase")
        .Field("templateDrop", &OpenCase::templateDrop)
        .Field("sp", &OpenCase::sp)
        .Field("caseOpner", &OpenCase::caseOpner)
        .Field("noBalans", &OpenCase::noBalans)
        .Field("winObj", &OpenCase::winObj)
        .Field("contentObj", &OpenCase::contentObj)
        .Operation("simulateCases", &OpenCase::simulateCases)
        .Operation("SellEndSaveDrop", &OpenCase::SellEndSaveDrop);

    r.Add<ScrollScript>("ScrollScript")
        .Field("ac", &ScrollScript::ac)
        .Field("panelOpenCase", &ScrollScript::panelOpenCase)
        .Field("arrow", &ScrollScript::arrow);
}

}  // namespace lootline
