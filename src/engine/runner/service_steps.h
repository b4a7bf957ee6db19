#pragma once

#include "engine/runner/script.h"

namespace lootline::engine {

class World;

// The steps that play the part of the services outside the game. They need a backend that
// records: the headless one (its adverts and URL opener) or the offscreen one (its URL opener).
// Each throws ScriptFailure when the backend cannot do it, and ServiceMismatch when a check
// finds something else than expected.
struct ServiceMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers the rewarded video the game is waiting for, as the player watching it would.
void AnswerAdvert(World& world, const AdvertStep& step);
// The game has asked the advertising service for the placement so many times in this run.
void CheckAdverts(World& world, const ExpectAdvertsStep& step);
// The last address the game opened ("" when it has opened none).
void CheckOpened(World& world, const ExpectOpenedStep& step);

}  // namespace lootline::engine
