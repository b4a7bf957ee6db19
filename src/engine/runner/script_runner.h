#pragma once

#include <string>

#include "engine/runner/script.h"
#include "engine/runner/script_host.h"

namespace lootline::engine {

class World;

struct ScriptOutcome {
    enum class Result { Passed, ExpectationFailed, StepFailed };

    Result result = Result::Passed;
    // For a failure, the line and what went wrong:
    // "demo.txt:12: expect text Canvas/Balance: expected "BALANCE: 1000 p", found "BALANCE: 900 p"".
    std::string message;
    int stepsPassed = 0;
    int frames = 0;  // the frames the runner ran

    bool passed() const { return result == Result::Passed; }
    // "1 step passed in 61 frames".
    std::string PassedSummary() const;
};

// Runs the script's steps in order against a loaded world, through `host`, and stops at the
// first that fails. A world that is not awake yet first takes the `set pref` steps that lead
// the script, so that the game starts on them, and is then awakened. A player sees the first
// frame before anything can be tapped, so when no frame has run yet the runner runs one
// before the next step.
ScriptOutcome RunScript(World& world, ScriptHost& host, const Script& script);

}  // namespace lootline::engine
