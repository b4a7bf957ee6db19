/*
 * Puts an offer to go on from a kept copy on the screen and carries out the player's answer. Show
 * and ShowStoreCopy word the offer in both languages and hand it to ShowOffer, which also records
 * in storeCopy_ which of the two it is. Restore reads that flag: a store goes through
 * AdoptStoreCopy, an inventory through InventoryBackups, a reload and the leftover actions.
 * Success or a caught failure is written to the log and then posted on the notice board.
 */
#include "shell/restore_prompt.h"

#include <exception>
#include <string>

#include "game_common/counted_text.h"
#include "game_common/language_rule.h"
#include "game_common/notice_board.h"
#include "game_common/scene_lookup.h"
#include "game_common/time_text.h"
#include "game_common/well_known.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "platform/store_recovery.h"
#include "player_data/coins.h"
#include "player_data/inventory_store.h"
#include "player_data/pending_actions.h"

namespace lootline {
namespace {

// "1 предмет", "3 предмета", "5 предметов".
std::string ItemsRu(std::size_t n) {
    // The last two digits are checked before the last one, because 11 to 14 take the plural
    // whatever they end in: 12 gives "12 предметов", while 22 gives "22 предмета" and 21 gives "21
    // предмет".
    const std::size_t tens = n % 100, ones = n % 10;
    const char* word = (tens >= 11 && tens <= 14) ? "предметов"
                       : ones == 1                ? "предмет"
                       : (ones >= 2 && ones <= 4) ? "предмета"
                                                  : "предметов";
    return std::to_string(n) + " " + word;
}

std::string ItemsEn(std::size_t n) { return CountedText(n, "item", "items"); }

std::string BalanceText(Platform& platform) {
    return std::to_string(OnCamera<Coins>(platform).CoinsLoad()) + " p";
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
// returned.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

void RestorePrompt::Show(const InventoryBackups::Version& version) {
    // The copy's date, where the system gives one, tells the player how far back it goes.
    const auto copy = [&](bool russian) {
        std::string what = russian ? ItemsRu(version.items) : ItemsEn(version.items);
        if (version.time) what += (russian ? ", от " : ", of ") + TimeText(*version.time, russian);
        return what;
    };
    ShowOffer("Файл инвентаря не читается. Сохранена его последняя исправная копия (" + copy(true) +
                  "), а по записям ваших выигрышей и продаж её можно дополнить.\n\nПродолжить с неё? "
                  "Нечитаемый файл сохранится под новым именем.",
              "Your inventory file cannot be read. Its last good copy is kept (" + copy(false) +
                  "), and the record of your drops and sales brings it up to date.\n\nGo on from it? The "
                  "unreadable file is kept under a new name.",
              false);
}

// Going back to the copy takes the coins and the settings back to it; the items are the
// inventory file's, which was not damaged. The prompt says both before the player chooses.
void RestorePrompt::ShowStoreCopy(const StoreCopy& copy) {
    // A copy without a time adds nothing here, and the sentence runs straight on to its full stop.
    const auto when = [&](bool russian) {
        return copy.time ? (russian ? " (от " : " (of ") + TimeText(*copy.time, russian) + ")"
                         : std::string();
    };
    // Read once, so both languages name the same sum.
    const std::string balance = BalanceText(platform());
    ShowOffer(
        "Хранилище вашего прогресса повреждено, и игра не пишет поверх него. Сохранена его последняя "
        "исправная копия" +
            when(true) + ".\n\nПродолжить с неё? Монеты и настройки вернутся к этой копии: " + balance +
            ". Предметы останутся такими, как в инвентаре. Повреждённый файл сохранится под новым именем.",
        "Your progress store is damaged, and the game does not write over it. Its last good copy is kept" +
            when(false) + ".\n\nGo on from it? Your coins and settings go back to that copy: " + balance +
            ". Your items stay as they are in your inventory. The damaged file is kept under a new name.",
        true);
}

void RestorePrompt::ShowOffer(std::string russian, std::string english, bool storeCopy) {
    // Restore acts on this flag later, so it has to change together with the text the player is
    // answering.
    storeCopy_ = storeCopy;
    Required(text, "RestorePrompt.text").text =
        ByLanguage(platform().prefs, std::move(russian), std::move(english));
    // One of the two buttons shows at a time: an inventory's offer can be closed, a store's can
    // only be quit.
    Required(close, "RestorePrompt.close").SetActive(!storeCopy);
    Required(quit, "RestorePrompt.quit").SetActive(storeCopy);
    gameObject().SetActive(true);
}

void RestorePrompt::Close() { gameObject().SetActive(false); }

void RestorePrompt::Quit() { platform().scene.Quit(); }

// The prompt stays up when the copy cannot be put in place: the game must not play on where
// nothing is kept.
void RestorePrompt::AdoptStoreCopy() {
    try {
        // A throw from Adopt jumps past Close to the handler, which is what leaves the prompt on
        // screen.
        const std::string keptAs = platform().storeRecovery.Adopt();
        platform().log.Info("the store goes on from its kept copy; the damaged one is kept as '" + keptAs +
                            "'");
        Close();
        // Read after the adoption, so the notice names the coins the player goes on with.
        const std::string balance = BalanceText(platform());
        NoticeBoard::Post(platform(),
                          "Прогресс продолжен с сохранённой копии: " + balance +
                              ". Повреждённое хранилище сохранено как " + FileName(keptAs) + ".",
                          "Your progress goes on from its kept copy: " + balance +
                              ". The damaged store is kept as " + FileName(keptAs) + ".");
    } catch (const std::exception& e) {
        platform().log.Error("the store's kept copy could not be put in place: " + std::string(e.what()));
        NoticeBoard::Post(
            platform(),
            "Копию не удалось поставить на место повреждённого хранилища. Файлы оставлены как были.",
            "The copy could not be put in place of the damaged store. The files are left as they "
            "were.");
    }
}

void RestorePrompt::Restore() {
    if (storeCopy_) {
        AdoptStoreCopy();
        return;
    }
    InventoryStore& inventory = InventoryStore::Of(platform());
    // Unlike the store's offer, this one closes before the attempt, so after a failure the notice
    // alone is left to tell the player.
    Close();
    try {
        // The ledger's rows go in along with the copy, so the count in the notice is taken from
        // the result and may differ from the one offered.
        const InventoryBackups::Restored restored =
            InventoryBackups(platform().files, platform().xml, inventory.path())
                .RestoreNewest(platform().ledger.Rows());
        platform().log.Info("inventory restored from '" + restored.from.path +
                            "'; the unreadable file is kept as '" + restored.keptAs + "'");
        NoticeBoard::Post(platform(),
                          "Инвентарь восстановлен из сохранённой копии: " + ItemsRu(restored.items) +
                              ". Нечитаемый файл сохранён как " + FileName(restored.keptAs) + ".",
                          "Your inventory was restored from its kept copy: " + ItemsEn(restored.items) +
                              ". The unreadable file is kept as " + FileName(restored.keptAs) + ".");
    } catch (const std::exception& e) {
        platform().log.Error("the inventory could not be restored: " + std::string(e.what()));
        NoticeBoard::Post(platform(), "Инвентарь не удалось восстановить. Файлы оставлены как были.",
                          "Your inventory could not be restored. The files are left as they were.");
        // Stops before the reload and the leftovers, which need a readable file in place.
        return;
    }
    // Runs after the file has been replaced and outside the try, so an exception from here on is
    // not reported as a failed restore.
    inventory.Load();
    // What a stop left waiting for a readable file can be finished now.
    PendingActions(platform()).FinishLeftovers();
}

}  // namespace lootline
