#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <variant>

#include "platform/random.h"

namespace lootline::engine {

// For tests: hands out exactly the draws the test pushed, in order. A draw of the wrong
// kind, a value outside the asked range, or a draw after the script has run dry (with no
// fallback set) throws std::logic_error, so a test never silently runs on other numbers
// than the ones it chose.
class ScriptedRandom : public Random {
public:
    ScriptedRandom& PushInt(std::int32_t value);
    ScriptedRandom& PushReal(float value);

    // Once the script is used up, draws come from `fallback` instead of throwing.
    void SetFallback(std::unique_ptr<Random> fallback);

    std::size_t remaining() const { return script_.size(); }

    std::int32_t IntRange(std::int32_t min, std::int32_t max) override;
    float RealRange(float a, float b) override;

private:
    using Draw = std::variant<std::int32_t, float>;

    // The next scripted draw, which must be of kind T; `call` describes the draw for errors.
    template <class T>
    T Pop(const char* call);

    std::deque<Draw> script_;
    std::unique_ptr<Random> fallback_;
};

}  // namespace lootline::engine
