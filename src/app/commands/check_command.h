#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/ui/text_metrics.h"
#include "platform/log.h"

namespace lootline {

// Opens the game's fonts from `fontsDir` to measure labels by, logging to `log`, which outlives
// them; none, and why in `why`, where they cannot be had.
using FontOpener = std::function<std::unique_ptr<engine::TextMetrics>(const std::string& fontsDir, Log& log,
                                                                      std::string& why)>;

struct CheckRequest {
    std::string scene;  // empty: the shipped scene
    FontOpener fonts;   // none: the labels are not measured
};

// `lootline check`: loads the scene as the game does and checks what the game assumes of its
// designer data, one line per problem; with fonts, every label's fit too (a warning says
// when they cannot be had). Returns 0 when sound, 1 when not, 2 when the scene
// does not load.
int RunCheck(const CheckRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lootline
