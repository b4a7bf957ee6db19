#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/preferences.h"

namespace lootline::engine {

// A preference store in memory, beside MemoryFiles: the same rules as the real one (a key
// read with another type reads as empty), and nothing lasts beyond the object.
class MemoryPreferences : public PreferenceStore {
public:
    std::int32_t GetInt(std::string_view key) override { return Get<std::int32_t>(key); }
    float GetFloat(std::string_view key) override { return Get<float>(key); }
    std::string GetString(std::string_view key) override { return Get<std::string>(key); }
    void SetInt(std::string_view key, std::int32_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    template <class T>
    T Get(std::string_view key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }
    void Set(std::string_view key, Value value) {
        const auto it = values_.find(key);
        if (it != values_.end())
            it->second = std::move(value);
        else
            values_.emplace(std::string(key), std::move(value));
    }

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace lootline::engine
