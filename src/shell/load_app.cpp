#include "shell/load_app.h"

#include "player_data/language.h"

namespace lootline {

// Settled at creation rather than at start, and the scene puts the loader first, so that on a
// first run every text is chosen in the settled language.
void LoadApp::Awake() { StoreFirstRunLanguage(platform()); }

}  // namespace lootline
