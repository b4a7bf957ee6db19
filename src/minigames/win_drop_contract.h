#pragma once

#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace lootline {

// The panels a contract swaps: the win panel's two parts come in, the contract panel's two go.
struct WinDropContract {
    static constexpr std::string_view kTypeName = "WinDropContract";
    template <class D>
    static void Describe(D& d) {
        d.Field("winDropPanel", &WinDropContract::winDropPanel)
            .Field("contraktPanel", &WinDropContract::contraktPanel);
    }

    // Entry 0 shows the won item at "Viewport/Content/Drop/Drop".
    std::vector<ObjectRef> winDropPanel;
    std::vector<ObjectRef> contraktPanel;
};

}  // namespace lootline
