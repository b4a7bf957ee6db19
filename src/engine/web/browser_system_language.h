#pragma once

#include "platform/system_language.h"

namespace lootline::engine {

// The first of the player's languages as the page knows them: the one it was opened for
// (its `locale` parameter), else the browser's preferred languages in order.
class BrowserSystemLanguage : public SystemLanguage {
public:
    SystemLanguageKind Get() const override;
};

}  // namespace lootline::engine
