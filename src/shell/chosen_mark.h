#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace lootline {

// Marks which of a row of settings buttons is the stored choice: the button whose child
// "True" is on. The buttons are the object's children in order; `values` gives each one's
// stored text, or, left empty, the buttons stand for the stored numbers 0, 1, 2... and the
// first is the choice until one is stored, as the game shows it.
class ChosenMark : public Component {
public:
    static constexpr std::string_view kTypeName = "ChosenMark";
    template <class D>
    static void Describe(D& d) {
        d.Field("key", &ChosenMark::key)
            .Field("values", &ChosenMark::values)
            .Operation("Show", &ChosenMark::Show);
    }

    std::string key;
    std::vector<std::string> values;

    void OnEnable() override;

    // Called by each button after it stored its choice.
    void Show();

private:
    bool IsChosen(std::size_t button);
};

}  // namespace lootline
