#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "shell/codes.h"

namespace lootline {

// The promo code panel. A defined code pays its reward once; the mark that it was used is
// stored under the code itself, so it holds across restarts.
class Promokod : public Component {
public:
    static constexpr std::string_view kTypeName = "Promokod";
    template <class D>
    static void Describe(D& d) {
        d.Field("promoCodes", &Promokod::promoCodes)
            .Field("fieldText", &Promokod::fieldText)
            .Field("trueEndFalseActive", &Promokod::trueEndFalseActive)
            .Operation("ActivationCodes", &Promokod::ActivationCodes);
    }

    std::vector<Codes> promoCodes;
    // Where the player types the code.
    ComponentRef<InputField> fieldText;
    // Entry 0 the success panel, entry 1 the failure panel; each shows its message at
    // "Panel/Nagrada".
    std::vector<ObjectRef> trueEndFalseActive;

    void ActivationCodes();

private:
    void Show(std::size_t panel, const std::string& message);
};

}  // namespace lootline
