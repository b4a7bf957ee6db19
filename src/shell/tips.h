#pragma once

#include <string>
#include <string_view>

namespace lootline {

// One tip of the loading screen, in both languages.
struct Tips {
    static constexpr std::string_view kTypeName = "Tips";
    template <class D>
    static void Describe(D& d) {
        d.Field("tipsText", &Tips::tipsText).Field("tipsTextEN", &Tips::tipsTextEN);
    }

    std::string tipsText;  // Russian
    std::string tipsTextEN;
};

}  // namespace lootline
