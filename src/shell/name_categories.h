#pragma once

#include <string>

namespace lootline {

// The two titles of one category page.
struct NameCategories {
    std::string nameCategoriesRU;
    std::string nameCategoriesEN;
};

}  // namespace lootline
