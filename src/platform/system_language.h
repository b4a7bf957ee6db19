#pragma once

namespace lootline {

enum class SystemLanguageKind { Russian, Ukrainian, Belarusian, Other };

class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;

    // The user's preferred language, as the game distinguishes it.
    virtual SystemLanguageKind Get() const = 0;
};

}  // namespace lootline
