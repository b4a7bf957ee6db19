/*
 * Pins down how text is split into lines and measured, and how UTF-8 text is stepped through by
 * character. The measuring function is passed in, so with ten units a character the expected
 * widths can be worked out by hand.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace lootline::engine {
namespace {

// Every character 10 units wide, whatever its bytes.
float Measure(std::string_view text) { return 10.0f * static_cast<float>(CharacterCount(text)); }

TEST(BreakLines, WrapsAtWordsAndBreaks) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string_view> lines;
    };
    // A width of 0 sets no limit, though a newline still breaks, and a line may fill the width
    // exactly: six letters fit 60.
    const std::vector<Case> cases = {
        {"one line", 0, {"one line"}},
        {"fits in one", 200, {"fits in one"}},
        {"two words here", 100, {"two words", "here"}},
        {"Привет мир", 60, {"Привет", "мир"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"first\nsecond", 0, {"first", "second"}},
        {"a  b", 10, {"a", "b"}},
        // A price's "p" is not left alone on a line, unless the word before cannot come along.
        {"PRICE CASE: 800 p", 150, {"PRICE CASE:", "800 p"}},
        {"aaaa bbbb c", 50, {"aaaa", "bbbb", "c"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BreakLines(c.text, c.width, Measure), c.lines);
    }
}

TEST(WidestWord, MeasuresWholeWordsAcrossSpacesAndBreaks) {
    EXPECT_EQ(WidestWord("", Measure), 0);
    EXPECT_EQ(WidestWord("СОХРАНИТЬ", Measure), 90);
    // The widest is "ghij", 4 characters or 40; counting the carriage return would give 50.
    EXPECT_EQ(WidestWord("a bcd\nef  ghij\r\nk", Measure), 40);
}

TEST(Utf8, StepsOverWholeCharacters) {
    const std::string text = "aЖ€b";  // 1, 2, 3 and 1 bytes
    EXPECT_EQ(NextCharacter(text, 0), 1u);
    EXPECT_EQ(NextCharacter(text, 1), 3u);
    EXPECT_EQ(NextCharacter(text, 3), 6u);
    EXPECT_EQ(PreviousCharacter(text, 6), 3u);
    EXPECT_EQ(PreviousCharacter(text, 3), 1u);
    EXPECT_EQ(PreviousCharacter(text, 0), 0u);
    // Offset 2 falls inside Ж, which starts at 1; an offset past the end gives the size, 7.
    EXPECT_EQ(CharacterBoundary(text, 2), 1u);
    EXPECT_EQ(CharacterBoundary(text, 99), text.size());
    EXPECT_EQ(CharacterCount(text), 4u);
    EXPECT_EQ(FirstCharacters(text, 2), "aЖ");
}

}  // namespace
}  // namespace lootline::engine
