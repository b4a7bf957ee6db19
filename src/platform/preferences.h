#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lootline {

// The persistent key-value store. Keys are compared exactly, case included. A read of an
// absent key, or of a key stored with another type, gives 0, 0.0 or the empty string.
// Every write is durable before the call returns.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key) = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) = 0;
};

}  // namespace lootline
