/*
 * Replays queued int and real draws in the order they were pushed, and throws std::logic_error as
 * soon as the calls stray from that script. IntRange and RealRange take the front draw through
 * Pop, which checks its type, then check its value against the range asked for. Once the queue is
 * empty they go to the fallback, if one is set.
 */
#include "engine/services/scripted_random.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace lootline::engine {
namespace {

std::string Describe(const std::variant<std::int32_t, float>& draw) {
    if (const auto* i = std::get_if<std::int32_t>(&draw)) return "int " + std::to_string(*i);
    return "real " + std::to_string(std::get<float>(draw));
}

}  // namespace

ScriptedRandom& ScriptedRandom::PushInt(std::int32_t value) {
    script_.emplace_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushReal(float value) {
    script_.emplace_back(value);
    return *this;
}

void ScriptedRandom::SetFallback(std::unique_ptr<Random> fallback) { fallback_ = std::move(fallback); }

template <class T>
T ScriptedRandom::Pop(const char* call) {
    if (script_.empty())
        throw std::logic_error(std::string("ScriptedRandom: ") + call + " after the script ran dry");
    const T* value = std::get_if<T>(&script_.front());
    if (!value) {
        throw std::logic_error(std::string("ScriptedRandom: ") + call + " but the next scripted draw is " +
                               Describe(script_.front()));
    }
    // Copied out first, because `value` points into the element that pop_front destroys.
    const T result = *value;
    script_.pop_front();
    return result;
}

std::int32_t ScriptedRandom::IntRange(std::int32_t min, std::int32_t max) {
    const std::string call = "IntRange(" + std::to_string(min) + ", " + std::to_string(max) + ")";
    // The fallback serves only an empty script: a draw of the wrong type still throws with a
    // fallback set.
    if (script_.empty() && fallback_) return fallback_->IntRange(min, max);
    const std::int32_t value = Pop<std::int32_t>(call.c_str());
    // The upper end is excluded, so IntRange(0, 3) takes 0, 1 or 2. An empty or reversed range
    // takes only `min`: IntRange(3, 3) must be scripted as 3.
    const bool inRange = max <= min ? value == min : value >= min && value < max;
    if (!inRange)
        throw std::logic_error("ScriptedRandom: " + call + " cannot give the scripted " +
                               std::to_string(value));
    return value;
}

float ScriptedRandom::RealRange(float a, float b) {
    const std::string call = "RealRange(" + std::to_string(a) + ", " + std::to_string(b) + ")";
    if (script_.empty() && fallback_) return fallback_->RealRange(a, b);
    const float value = Pop<float>(call.c_str());
    // Both ends are allowed and may come in either order: RealRange(2, 1) takes 1.5.
    if (value < std::min(a, b) || value > std::max(a, b))
        throw std::logic_error("ScriptedRandom: " + call + " cannot give the scripted " +
                               std::to_string(value));
    return value;
}

}  // namespace lootline::engine
