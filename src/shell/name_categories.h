/*
 * A plain pair of strings without logic; Describe gives each its field name as text, so renaming a
 * member alone leaves the described name as it was.
 */
#pragma once

#include <string>
#include <string_view>

namespace lootline {

// The two titles of one category page.
struct NameCategories {
    static constexpr std::string_view kTypeName = "NameCategories";
    template <class D>
    static void Describe(D& d) {
        d.Field("nameCategoriesRU", &NameCategories::nameCategoriesRU)
            .Field("nameCategoriesEN", &NameCategories::nameCategoriesEN);
    }

    std::string nameCategoriesRU;
    std::string nameCategoriesEN;
};

}  // namespace lootline
