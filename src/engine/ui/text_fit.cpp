/*
 * Lays a run out at one pixel size or, with best fit, searches by halving, laying the text out
 * anew at each size tried. The resulting lines point into the run's text, which must outlive them.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text_layout.h"

namespace lootline::engine {
namespace {

FittedText LayOut(const TextRun& run, int pixelSize, float boxWidth, TextMetrics& metrics) {
    FittedText out;
    out.pixelSize = pixelSize;
    const auto measure = [&](std::string_view s) { return metrics.Width(s, pixelSize, run.bold); };
    // Width 0 turns wrapping off, leaving only the text's own line breaks.
    out.lines = BreakLines(run.text, run.wrap ? boxWidth : 0, measure);
    for (std::string_view line : out.lines) out.width = std::max(out.width, measure(line));
    out.lineHeight = metrics.LineHeight(pixelSize, run.bold);
    out.height = static_cast<int>(out.lines.size()) * out.lineHeight;
    return out;
}

}  // namespace

int PixelSizeOf(int fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale)));
}

FittedText FitText(const TextRun& run, float scale, Vec2 box, TextMetrics& metrics) {
    const int largest = PixelSizeOf(run.fontSize, scale);
    if (!run.bestFit) return LayOut(run, largest, box.x, metrics);
    // Keeps lo <= hi when minFontSize exceeds fontSize.
    const int smallest = std::min(largest, PixelSizeOf(run.minFontSize, scale));
    const auto fits = [&](int size) {
        const FittedText laid = LayOut(run, size, box.x, metrics);
        const auto measure = [&](std::string_view s) { return metrics.Width(s, size, run.bold); };
        // The word check is needed because BreakLines splits a word too wide for the box, so the
        // laid width alone would pass.
        return laid.width <= box.x && laid.height <= box.y && WidestWord(run.text, measure) <= box.x;
    };
    // The largest size that fits; the smallest when none does.
    int lo = smallest, hi = largest;
    if (fits(hi)) return LayOut(run, hi, box.x, metrics);
    // Here hi has failed, and lo fits or is the smallest: from 10 and 40, 25 is tried next.
    while (lo < hi - 1) {
        const int mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return LayOut(run, lo, box.x, metrics);
}

}  // namespace lootline::engine
