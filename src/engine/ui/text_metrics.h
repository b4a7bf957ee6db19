#pragma once

#include <string_view>

namespace lootline::engine {

// How wide and how tall the game's typeface sets text at a pixel size: what the window's fonts
// answer, and what a designer tool measures labels by without drawing them.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view text, int pixelSize, bool bold) = 0;
    // From one line's top to the next one's.
    virtual int LineHeight(int pixelSize, bool bold) = 0;
};

}  // namespace lootline::engine
