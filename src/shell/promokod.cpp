#include "shell/promokod.h"

#include <stdexcept>
#include <utility>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/toast_board.h"
#include "game_common/well_known.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/text_case.h"
#include "player_data/coins.h"

namespace lootline {
namespace {

constexpr std::size_t kSuccess = 0;
constexpr std::size_t kFailure = 1;

}  // namespace

// The entry is upper-cased by the player's own locale and nothing else: no trimming, so a
// code typed with a space does not match.
void Promokod::ActivationCodes() {
    const std::string entered = platform().textCase.ToUpper(Required(fieldText, "fieldText").text);
    if (entered.empty())
        return ToastBoard::Post(platform(), "Сначала введите промокод", "Type a promo code first");
    PreferenceStore& prefs = platform().prefs;
    for (std::size_t i = 0; i < promoCodes.size(); ++i) {
        const Codes& code = promoCodes[i];
        if (code.kod == entered) {
            if (prefs.HasKey(entered))
                return Show(kFailure, ByLanguage(prefs, "промокод был активирован ранее.",
                                                 "the promotional code has been activated previously."));
            // The mark, the coins and their row are one write: a stop or a full disk leaves the
            // code unused and unpaid, and success shows only once it is kept.
            LedgerWrite write;
            write.strings = {{entered, "true"}};
            write.rows.push_back(Coins::Row(StoredName(LedgerAction::PromoCode)));
            write.rows.back().subject = entered;
            try {
                OnCamera<Coins>(platform()).Commit(code.nagrada, std::move(write));
            } catch (const std::runtime_error& e) {
                platform().log.Error("the promo code " + entered + " was not kept: " + e.what());
                return Show(kFailure, ByLanguage(prefs, "промокод не удалось сохранить: попробуйте ещё раз.",
                                                 "the promo code could not be saved: try again."));
            }
            Show(kSuccess, ByLanguage(prefs, "вы получили ", "you have received ") +
                               std::to_string(code.nagrada) + " р");
            return;
        }
        if (i + 1 == promoCodes.size())
            Show(kFailure, ByLanguage(prefs, "данный промокод не найден.", "this promo code was not found."));
    }
}

void Promokod::Show(std::size_t panel, const std::string& message) {
    Object& shown =
        Required(trueEndFalseActive.at(panel), "trueEndFalseActive[" + std::to_string(panel) + "]");
    shown.SetActive(true);
    ComponentOn<Text>(ChildAt(shown, "Panel/Nagrada")).text = message;
}

}  // namespace lootline
