#pragma once

#include <memory>

#include "platform/system_language.h"
#include "platform/text_case.h"

namespace lootline::engine {

// The user's language and the upper-casing of their locale, from wherever this build finds
// them: ICU and SDL on the desktop, the browser's own in a page.
std::unique_ptr<TextCase> MakeUserTextCase();
std::unique_ptr<SystemLanguage> MakeUserSystemLanguage();

}  // namespace lootline::engine
