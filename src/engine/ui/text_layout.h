#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace lootline::engine {

// The width of a piece of text at the size being laid out.
using MeasureText = std::function<float(std::string_view)>;

// Splits text into lines: at each line break, and, when `maxWidth` > 0, before the word that
// would make a line wider than that. A single word wider than a line is split between
// characters. The lines point into `text` and carry no trailing blanks.
std::vector<std::string_view> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure);

// The width of the widest word: a line narrower than that has to split a word.
float WidestWord(std::string_view text, const MeasureText& measure);

}  // namespace lootline::engine
