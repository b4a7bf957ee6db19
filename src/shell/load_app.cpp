#include "shell/load_app.h"

#include "player_data/language.h"

namespace lootline {

// The loading screen is the first thing created, so the language is settled before any
// other text is chosen on a first run.
void LoadApp::Awake() { StoreFirstRunLanguage(platform()); }

}  // namespace lootline
