#pragma once

#include <string>
#include <string_view>

#include "platform/text_case.h"

namespace lootline::engine {

// Upper-cases with the browser's own culture-aware mapping, in the player's locale: the one
// the page was opened for (its `locale` parameter), else the browser's preferred languages.
// "istanbul" becomes "İSTANBUL" for a Turkish player.
class BrowserTextCase : public TextCase {
public:
    std::string ToUpper(std::string_view text) const override;
};

}  // namespace lootline::engine
