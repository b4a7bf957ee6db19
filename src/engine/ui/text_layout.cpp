#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace lootline::engine {
namespace {

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A last line of one or two characters ("p" after a price) takes the word before it along,
// when the two fit: "PRICE CASE:" over "800 p" rather than "PRICE CASE: 800" over "p".
void KeepTheLastWordCompany(std::vector<std::string_view>& lines, std::size_t first, float maxWidth,
                            const MeasureText& measure) {
    if (lines.size() < first + 2) return;
    std::string_view& last = lines.back();
    std::string_view& before = lines[lines.size() - 2];
    const std::size_t space = before.rfind(' ');
    if (last.find(' ') != std::string_view::npos || CharacterCount(last) > 2 ||
        space == std::string_view::npos)
        return;
    const std::string_view joined(
        before.data() + space + 1,
        static_cast<std::size_t>(last.data() + last.size() - (before.data() + space + 1)));
    if (measure(joined) > maxWidth) return;
    before = TrimEnd(before.substr(0, space));
    last = joined;
}

// Breaks one paragraph (no line breaks in it) into `lines`.
void BreakParagraph(std::string_view paragraph, float maxWidth, const MeasureText& measure,
                    std::vector<std::string_view>& lines) {
    const std::size_t first = lines.size();
    std::size_t start = 0;
    while (true) {
        std::string_view rest = paragraph.substr(start);
        if (maxWidth <= 0 || measure(TrimEnd(rest)) <= maxWidth) {
            lines.push_back(TrimEnd(rest));
            KeepTheLastWordCompany(lines, first, maxWidth, measure);
            return;
        }
        // The longest run of whole words that fits.
        std::size_t end = 0;
        for (std::size_t space = rest.find(' '); space != std::string_view::npos;
             space = rest.find(' ', space + 1)) {
            if (measure(TrimEnd(rest.substr(0, space))) > maxWidth) break;
            end = space;
        }
        if (end == 0) {
            // Not even the first word fits: as many of its characters as do, at least one.
            const std::size_t wordEnd = std::min(rest.find(' '), rest.size());
            end = NextCharacter(rest, 0);
            for (std::size_t next = NextCharacter(rest, end);
                 end < wordEnd && measure(rest.substr(0, next)) <= maxWidth;
                 next = NextCharacter(rest, next)) {
                end = next;
            }
        }
        lines.push_back(TrimEnd(rest.substr(0, end)));
        start += end;
        while (start < paragraph.size() && paragraph[start] == ' ') ++start;
        if (start >= paragraph.size()) return;
    }
}

}  // namespace

std::vector<std::string_view> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find('\n', start);
        BreakParagraph(
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
            maxWidth, measure, lines);
        if (newline == std::string_view::npos) return lines;
        // After a final newline start equals the text's size, which substr accepts, giving one
        // last empty paragraph.
        start = newline + 1;
    }
}

float WidestWord(std::string_view text, const MeasureText& measure) {
    float widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) widest = std::max(widest, measure(TrimEnd(text.substr(start, end - start))));
        // Steps past the separator; two in a row make an empty word, which is not measured.
        start = end + 1;
    }
    return widest;
}

}  // namespace lootline::engine
