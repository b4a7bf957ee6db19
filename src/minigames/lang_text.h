#pragma once

#include <string>
#include <string_view>

namespace lootline {

// One designer text in both languages.
struct LangText {
    static constexpr std::string_view kTypeName = "LangText";
    template <class D>
    static void Describe(D& d) {
        d.Field("ru", &LangText::ru).Field("en", &LangText::en);
    }

    std::string ru;
    std::string en;
};

}  // namespace lootline
