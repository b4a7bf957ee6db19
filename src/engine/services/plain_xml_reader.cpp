#include "engine/services/plain_xml_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace lootline::engine {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr bool StartsName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

// What each byte is to the reader, looked up once a byte in the loops that see every byte.
enum Kind : unsigned char { kBlank = 1, kStartsName = 2, kName = 4, kEndsValue = 8 };

constexpr auto kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const auto ch = static_cast<char>(c);
        if (IsBlank(ch)) kinds[c] |= kBlank;
        if (StartsName(ch)) kinds[c] |= kStartsName;
        if (StartsName(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.') kinds[c] |= kName;
        // A value ends at its quote, or the plain reading ends at what pugixml would change.
        if (ch == '"' || ch == '\'' || ch == '&' || ch == '<' || ch == '\t' || ch == '\n' || ch == '\r' ||
            ch == '\0')
            kinds[c] |= kEndsValue;
    }
    return kinds;
}();

constexpr bool Is(char c, Kind kind) { return (kKinds[static_cast<unsigned char>(c)] & kind) != 0; }

// NOTE: the text ends in the NUL that a std::string keeps after it, and no step below looks
// past it: a NUL is no blank, no part of a name and no part of a value, so every scan stops
// there and no step needs to ask where the text ends. A NUL inside the text stops them the
// same way, and the plain reading gives up.
class Reader {
public:
    Reader(const std::string& text, XmlDocument& document)
        : at_(text.c_str()), end_(text.c_str() + text.size()), document_(document) {}

    bool Read() {
        SkipBlanks();
        // Each open element with the children read so far; the document element first.
        std::vector<Open> open;
        XmlElement root;
        if (!StartTag(root)) return false;
        if (selfClosed_) return Finish(std::move(root));
        open.push_back({std::move(root), {}});
        while (!open.empty()) {
            const char* line = at_;
            SkipBlanks();
            if (at_[0] == '<' && at_[1] == '/') {
                Open done = std::move(open.back());
                open.pop_back();
                if (!EndTag(done.element.name)) return false;
                done.element.children = std::move(done.children);
                if (open.empty()) return Finish(std::move(done.element));
                open.back().children.push_back(std::move(done.element));
                continue;
            }
            if (open.size() == kXmlMaxDepth) return false;
            // Read in its place among its siblings, as nearly every element is a childless entry.
            std::vector<XmlElement>& siblings = open.back().children;
            if (!StartTag(siblings.emplace_back())) return false;
            if (open.size() == 1 && siblings.size() == 1) ReserveLike(siblings, line);
            if (!selfClosed_) {
                Open opened{std::move(siblings.back()), {}};
                siblings.pop_back();
                open.push_back(std::move(opened));
            }
        }
        return false;
    }

private:
    struct Open {
        XmlElement element;
        std::vector<XmlElement> children;
    };

    // Makes room for the document element's children as though each took the bytes its first
    // child took from `line` on, so that ten thousand entries are not moved a dozen times over
    // as they come. The guess is never above one child for every 32 bytes left: a short first
    // child must not buy room for many more children than the text could hold.
    void ReserveLike(std::vector<XmlElement>& children, const char* line) const {
        constexpr std::size_t kFewestBytes = 32;
        const auto left = static_cast<std::size_t>(end_ - at_);
        const auto first = static_cast<std::size_t>(at_ - line);
        children.reserve(1 + left / std::max(first, kFewestBytes));
    }

    bool Finish(XmlElement root) {
        SkipBlanks();
        if (at_ != end_) return false;
        document_.root = std::move(root);
        return true;
    }

    // NOTE: the scans go by a local pointer. Moving at_ itself, each byte read through it
    // could be a byte of at_, which would have to be stored before every read.
    void SkipBlanks() {
        const char* at = at_;
        while (Is(*at, kBlank)) ++at;
        at_ = at;
    }

    bool Name(std::string_view& name) {
        const char* start = at_;
        if (!Is(*start, kStartsName)) return false;
        const char* end = start + 1;
        while (Is(*end, kName)) ++end;
        name = {start, static_cast<std::size_t>(end - start)};
        at_ = end;
        return true;
    }

    // "<name attributes>" or "<name attributes/>"; sets selfClosed_.
    bool StartTag(XmlElement& element) {
        if (*at_ != '<') return false;
        ++at_;
        if (!Name(element.name)) return false;
        attributes_.clear();
        for (;;) {
            const char* before = at_;
            SkipBlanks();
            if (*at_ == '>' || *at_ == '/') break;
            if (at_ == before) return false;  // an attribute must follow a blank
            XmlAttribute attribute;
            if (!Name(attribute.name) || !Value(attribute.value)) return false;
            for (const XmlAttribute& earlier : attributes_) {
                if (earlier.name == attribute.name) return false;
            }
            attributes_.push_back(attribute);
        }
        selfClosed_ = *at_ == '/';
        if (selfClosed_ && *++at_ != '>') return false;
        ++at_;
        const std::span<XmlAttribute> kept = document_.KeepAttributes(attributes_.size());
        std::copy(attributes_.begin(), attributes_.end(), kept.begin());
        element.attributes = kept;
        return true;
    }

    // ="value" or ='value', the value free of anything pugixml would change or refuse.
    bool Value(std::string_view& value) {
        if (at_[0] != '=') return false;
        const char quote = at_[1];
        if (quote != '"' && quote != '\'') return false;
        const char* start = at_ + 2;
        const char* end = start;
        for (;;) {
            while (!Is(*end, kEndsValue)) ++end;
            if (*end == quote) break;
            // The other quote is part of the value; anything else that stopped the scan is not plain.
            if (*end != '"' && *end != '\'') return false;
            ++end;
        }
        value = {start, static_cast<std::size_t>(end - start)};
        at_ = end + 1;
        return true;
    }

    // "</name>", for the element that is open.
    bool EndTag(std::string_view name) {
        at_ += 2;
        if (static_cast<std::size_t>(end_ - at_) <= name.size() ||
            std::memcmp(at_, name.data(), name.size()) != 0)
            return false;
        at_ += name.size();
        if (*at_ != '>') return false;
        ++at_;
        return true;
    }

    const char* at_;
    const char* end_;
    XmlDocument& document_;
    bool selfClosed_ = false;
    std::vector<XmlAttribute> attributes_;
};

}  // namespace

bool ReadPlainXml(const std::string& text, XmlDocument& document) { return Reader(text, document).Read(); }

}  // namespace lootline::engine
