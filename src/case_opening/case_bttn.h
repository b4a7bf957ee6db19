#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_common/follows_language.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "player_data/items.h"

namespace lootline {

// One button of the case list: it shows its case with the price and the level lock, and its
// tap fills the case panel with this case for an opening.
class CaseBttn : public Component, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "CaseBttn";
    template <class D>
    static void Describe(D& d) {
        d.Field("iconCase", &CaseBttn::iconCase)
            .Field("nameCaseRU", &CaseBttn::nameCaseRU)
            .Field("nameCaseEN", &CaseBttn::nameCaseEN)
            .Field("pricentCase", &CaseBttn::pricentCase)
            .Field("itemsCase", &CaseBttn::itemsCase)
            .Field("panelOpenCase", &CaseBttn::panelOpenCase)
            .Field("templateDrop", &CaseBttn::templateDrop)
            .Field("lvlOpenCase", &CaseBttn::lvlOpenCase)
            .Operation("OpenCase", &CaseBttn::OpenCase);
    }

    Sprite iconCase;
    std::string nameCaseRU;
    std::string nameCaseEN;
    std::int32_t pricentCase = 0;
    // Item indices in display order; an index listed twice is twice as likely within its rarity.
    std::vector<std::int32_t> itemsCase;
    ObjectRef panelOpenCase;
    ObjectRef templateDrop;
    // 0 or less: no lock.
    std::int32_t lvlOpenCase = 0;
    ComponentRef<Items> itemsList;

    void Start() override;
    void OnEnable() override;
    void LanguageChanged() override { OnEnable(); }

    // Adds to what the panel already holds: only the panel's closing empties it.
    void OpenCase();

private:
    bool Unlocked();
};

}  // namespace lootline
