/*
 * Decodes UTF-8 to ICU's string, maps it for the locale and encodes it back. The result may be
 * longer than the input: "ß" becomes "SS".
 */
#include "engine/services/icu_text_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <utility>

namespace lootline::engine {

IcuTextCase::IcuTextCase(std::string localeId) : localeId_(std::move(localeId)) {}

std::string IcuTextCase::ToUpper(std::string_view text) const {
    // Looked up on each call, so a changed default takes effect at once.
    const icu::Locale locale = localeId_.empty() ? icu::Locale::getDefault() : icu::Locale(localeId_.c_str());
    auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string upper;
    unicode.toUpper(locale).toUTF8String(upper);
    return upper;
}

}  // namespace lootline::engine
