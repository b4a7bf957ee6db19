#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lootline::engine {

// Byte offsets in UTF-8 text that never split a character. Text that is not valid UTF-8
// steps one byte at a time.

// The start of the character before `offset` (0 stays 0).
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);
// The end of the character at `offset` (the end stays the end).
std::size_t NextCharacter(std::string_view text, std::size_t offset);
// `offset` moved back to the nearest start of a character, and into the text.
std::size_t CharacterBoundary(std::string_view text, std::size_t offset);
// The number of characters.
std::size_t CharacterCount(std::string_view text);
// The longest prefix of `text` with at most `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace lootline::engine
