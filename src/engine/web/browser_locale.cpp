/*
 * Supplies the browser versions of the user's text case and system language, handed out through
 * their general interfaces.
 */
#include "engine/services/user_locale.h"
#include "engine/web/browser_system_language.h"
#include "engine/web/browser_text_case.h"

namespace lootline::engine {

std::unique_ptr<TextCase> MakeUserTextCase() { return std::make_unique<BrowserTextCase>(); }

std::unique_ptr<SystemLanguage> MakeUserSystemLanguage() { return std::make_unique<BrowserSystemLanguage>(); }

}  // namespace lootline::engine
