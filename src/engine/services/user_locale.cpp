/*
 * Binds the two factories to ICU text casing and the desktop system language; each call builds a
 * new object the caller owns.
 */
#include "engine/services/user_locale.h"

#include "engine/services/desktop_system_language.h"
#include "engine/services/icu_text_case.h"

namespace lootline::engine {

std::unique_ptr<TextCase> MakeUserTextCase() { return std::make_unique<IcuTextCase>(); }

std::unique_ptr<SystemLanguage> MakeUserSystemLanguage() { return std::make_unique<DesktopSystemLanguage>(); }

}  // namespace lootline::engine
