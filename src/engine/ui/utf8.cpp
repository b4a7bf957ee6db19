/*
 * Walks UTF-8 by the top two bits of each byte: 10 marks a byte that continues a character, so a
 * start is found without decoding.
 */
#include "engine/ui/utf8.h"

#include <algorithm>

namespace lootline::engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    // The step is capped at 4 bytes, the longest UTF-8 character, so a run of stray continuation
    // bytes cannot drag it further.
    std::size_t i = offset - 1;
    while (i > 0 && offset - i < 4 && IsContinuation(text[i])) --i;
    return i;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    std::size_t i = offset + 1;
    while (i < text.size() && i - offset < 4 && IsContinuation(text[i])) ++i;
    return i;
}

std::size_t CharacterBoundary(std::string_view text, std::size_t offset) {
    // The end of the text counts as a boundary and is never read as a byte.
    std::size_t i = std::min(offset, text.size());
    while (i > 0 && i < text.size() && IsContinuation(text[i])) --i;
    return i;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i = NextCharacter(text, i)) ++n;
    return n;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) end = NextCharacter(text, end);
    return text.substr(0, end);
}

}  // namespace lootline::engine
