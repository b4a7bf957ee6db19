#include "engine/web/browser_text_case.h"

#include <cstdlib>
#include <emscripten.h>
#include <memory>

// Returns a malloc'd UTF-8 copy of the upper-cased text. The page's lootlineLocales() says
// which locales to try; a browser that knows none of them falls back to its own.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(char*, BrowserUpperCase, (const char* text, int length), {
    const source = UTF8ToString(text, length);
    let upper;
    try {
        upper = source.toLocaleUpperCase(Module.lootlineLocales());
    } catch (e) {
        upper = source.toLocaleUpperCase();
    }
    const size = lengthBytesUTF8(upper) + 1;
    const out = _malloc(size);
    stringToUTF8(upper, out, size);
    return out;
});
// clang-format on

namespace lootline::engine {

std::string BrowserTextCase::ToUpper(std::string_view text) const {
    const std::unique_ptr<char, decltype(&std::free)> upper(
        BrowserUpperCase(text.data(), static_cast<int>(text.size())), &std::free);
    return upper.get();
}

}  // namespace lootline::engine
