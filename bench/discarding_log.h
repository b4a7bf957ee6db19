#pragma once

#include "engine/services/discarding_log.h"

namespace lootline {

// Every keep and every list growth logs; the figures are about the game, not about a log.
using engine::DiscardingLog;

}  // namespace lootline
