#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lootline {

// One promo code and its reward in coins. The code is compared as it is written, with what
// the player typed upper-cased, so it must be written in upper case.
struct Codes {
    static constexpr std::string_view kTypeName = "Codes";
    template <class D>
    static void Describe(D& d) {
        d.Field("kod", &Codes::kod).Field("nagrada", &Codes::nagrada);
    }

    std::string kod;
    std::int32_t nagrada = 0;
};

}  // namespace lootline
