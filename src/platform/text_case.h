#pragma once

#include <string>
#include <string_view>

namespace lootline {

class TextCase {
public:
    virtual ~TextCase() = default;

    // Upper-cases UTF-8 text by the rules of the user's current locale.
    virtual std::string ToUpper(std::string_view text) const = 0;
};

}  // namespace lootline
