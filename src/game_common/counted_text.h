#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lootline {

// "1 problem", "3 problems": a count and the English noun that agrees with it.
inline std::string CountedText(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace lootline
