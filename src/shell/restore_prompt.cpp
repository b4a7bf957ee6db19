#include "shell/restore_prompt.h"

#include <exception>
#include <string>

#include "game_common/counted_text.h"
#include "game_common/language_rule.h"
#include "game_common/notice_board.h"
#include "game_common/scene_lookup.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "player_data/inventory_store.h"
#include "player_data/pending_actions.h"

namespace lootline {
namespace {

// "1 предмет", "3 предмета", "5 предметов".
std::string ItemsRu(std::size_t n) {
    const std::size_t tens = n % 100, ones = n % 10;
    const char* word = (tens >= 11 && tens <= 14) ? "предметов"
                       : ones == 1                ? "предмет"
                       : (ones >= 2 && ones <= 4) ? "предмета"
                                                  : "предметов";
    return std::to_string(n) + " " + word;
}

std::string ItemsEn(std::size_t n) { return CountedText(n, "item", "items"); }

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

void RestorePrompt::Show(const InventoryBackups::Version& version) {
    Required(text, "RestorePrompt.text").text = ByLanguage(
        platform().prefs,
        "Файл инвентаря не читается. Сохранена его последняя исправная копия (" + ItemsRu(version.items) +
            "), а по записям ваших выигрышей и продаж её можно дополнить.\n\nПродолжить с неё? Нечитаемый "
            "файл сохранится под новым именем.",
        "Your inventory file cannot be read. Its last good copy is kept (" + ItemsEn(version.items) +
            "), and the record of your drops and sales brings it up to date.\n\nGo on from it? The "
            "unreadable file is kept under a new name.");
    gameObject().SetActive(true);
}

void RestorePrompt::Close() { gameObject().SetActive(false); }

void RestorePrompt::Restore() {
    InventoryStore& inventory = InventoryStore::Of(platform());
    Close();
    try {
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
        return;
    }
    inventory.Load();
    // What a stop left waiting for a readable file can be finished now.
    PendingActions(platform()).FinishLeftovers();
}

}  // namespace lootline
