#pragma once

#include <string>
#include <string_view>

#include "platform/text_case.h"

namespace lootline::engine {

// Upper-cases with ICU's full case mapping, by the rules of a locale: the user's default
// one, or the one named (for example "tr", where "i" becomes "İ"). Bytes that are not
// UTF-8 come out as U+FFFD.
class IcuTextCase : public TextCase {
public:
    // An empty locale id means ICU's default locale at the time of each call.
    explicit IcuTextCase(std::string localeId = {});

    std::string ToUpper(std::string_view text) const override;

private:
    std::string localeId_;
};

}  // namespace lootline::engine
