#pragma once

#include <string_view>

#include "engine/services/desktop_system_language.h"
#include "platform/system_language.h"

namespace lootline::engine {

// The device language that a run names (`--locale ru_RU`) in place of the system's, so that a
// script can play a Russian-speaking player's first start on any machine.
class FixedSystemLanguage : public SystemLanguage {
public:
    explicit FixedSystemLanguage(std::string_view locale) : kind_(ClassifyLanguage(locale)) {}
    SystemLanguageKind Get() const override { return kind_; }

private:
    SystemLanguageKind kind_;
};

}  // namespace lootline::engine
