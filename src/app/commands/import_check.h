#pragma once

#include <vector>

#include "engine/services/save_archive.h"

namespace lootline {

// Checks what a save brings the way the game reads it: the player's database a sound SQLite
// store with the game's tables and counters in range, the inventory file in the game's own form
// with unique rising save ids below the limit the counter must stay under. Then adds to the
// database the ledger row that explains what it brings beyond what its own rows explain
// ("imported"), so that the audit finds nothing unexplained after the import. Throws
// engine::SaveArchiveError saying what is wrong, and changes nothing then.
void CheckAndExplainImport(std::vector<engine::SavePart>& parts);

}  // namespace lootline
