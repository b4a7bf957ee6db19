#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lootline {

// Runs `count(k)` for each of `parts` parts at once, each in a process of its own where the
// system makes them, else one after another here, and gives their counts summed. Every part
// must give as many counts. The sums are the same either way: each part is its own work.
// Throws std::runtime_error with the first failed part's reason, once every part has ended.
std::vector<std::int64_t> CountApart(int parts,
                                     const std::function<std::vector<std::int64_t>(int part)>& count);

}  // namespace lootline
