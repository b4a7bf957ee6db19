#include "engine/web/browser_system_language.h"

#include <cstdlib>
#include <emscripten.h>
#include <memory>
#include <string>

#include "engine/services/desktop_system_language.h"

// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(char*, BrowserFirstLanguage, (), {
    const first = Module.lootlineLocales()[0] || "";
    const size = lengthBytesUTF8(first) + 1;
    const out = _malloc(size);
    stringToUTF8(first, out, size);
    return out;
});
// clang-format on

namespace lootline::engine {

SystemLanguageKind BrowserSystemLanguage::Get() const {
    const std::unique_ptr<char, decltype(&std::free)> code(BrowserFirstLanguage(), &std::free);
    return ClassifyLanguage(code.get());
}

}  // namespace lootline::engine
