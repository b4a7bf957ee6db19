#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/text_metrics.h"

namespace lootline::engine {

// A label laid out as the window draws it.
struct FittedText {
    int pixelSize = 0;                    // after best fit
    std::vector<std::string_view> lines;  // into the run's text
    float width = 0;                      // pixels: the widest line
    int height = 0;                       // pixels: every line's full height
    int lineHeight = 0;
};

// The pixel size of a canvas font size at `scale` pixels per canvas unit.
int PixelSizeOf(int fontSize, float scale);

// Lays `run` out at `scale` pixels per UI unit in a box of `box` pixels: wrapped at the box's
// width when the run wraps, and with best fit at the largest size from fontSize down to
// minFontSize at which it fits the box without splitting a word (the smallest when none does).
FittedText FitText(const TextRun& run, float scale, Vec2 box, TextMetrics& metrics);

}  // namespace lootline::engine
