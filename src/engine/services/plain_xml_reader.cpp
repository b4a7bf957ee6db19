#include "engine/services/plain_xml_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace lootline::engine {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr bool StartsName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

// What each byte is to the reader, looked up once a byte in the loops that see every byte.
enum Kind : unsigned char { kOther = 0, kName = 1, kEndsValue = 2 };

constexpr auto kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const auto ch = static_cast<char>(c);
        if (StartsName(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.') kinds[c] |= kName;
        // A value ends at its quote, or the plain reading ends at what pugixml would change.
        if (ch == '"' || ch == '\'' || ch == '&' || ch == '<' || ch == '\t' || ch == '\n' || ch == '\r' ||
            ch == '\0')
            kinds[c] |= kEndsValue;
    }
    return kinds;
}();

constexpr bool Is(char c, Kind kind) { return (kKinds[static_cast<unsigned char>(c)] & kind) != 0; }

class Reader {
public:
    Reader(std::string_view text, XmlDocument& document) : text_(text), document_(document) {}

    bool Read() {
        SkipBlanks();
        // Each open element with the children read so far; the document element first.
        std::vector<Open> open;
        XmlElement root;
        if (!StartTag(root)) return false;
        if (selfClosed_) return Finish(std::move(root));
        open.push_back({std::move(root), {}});
        while (!open.empty()) {
            SkipBlanks();
            if (at_ + 1 < text_.size() && text_[at_] == '<' && text_[at_ + 1] == '/') {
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

    bool Finish(XmlElement root) {
        SkipBlanks();
        if (at_ != text_.size()) return false;
        document_.root = std::move(root);
        return true;
    }

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    bool Name(std::string_view& name) {
        const std::size_t start = at_;
        if (at_ == text_.size() || !StartsName(text_[at_])) return false;
        while (at_ < text_.size() && Is(text_[at_], kName)) ++at_;
        name = text_.substr(start, at_ - start);
        return true;
    }

    // "<name attributes>" or "<name attributes/>"; sets selfClosed_.
    bool StartTag(XmlElement& element) {
        if (at_ == text_.size() || text_[at_] != '<') return false;
        ++at_;
        if (!Name(element.name)) return false;
        attributes_.clear();
        for (;;) {
            const std::size_t before = at_;
            SkipBlanks();
            if (at_ == text_.size()) return false;
            if (text_[at_] == '>' || text_[at_] == '/') break;
            if (at_ == before) return false;  // an attribute must follow a blank
            XmlAttribute attribute;
            if (!Name(attribute.name) || !Value(attribute.value)) return false;
            for (const XmlAttribute& earlier : attributes_) {
                if (earlier.name == attribute.name) return false;
            }
            attributes_.push_back(attribute);
        }
        selfClosed_ = text_[at_] == '/';
        if (selfClosed_ && (++at_ == text_.size() || text_[at_] != '>')) return false;
        ++at_;
        const std::span<XmlAttribute> kept = document_.KeepAttributes(attributes_.size());
        std::copy(attributes_.begin(), attributes_.end(), kept.begin());
        element.attributes = kept;
        return true;
    }

    // ="value" or ='value', the value free of anything pugixml would change or refuse.
    bool Value(std::string_view& value) {
        if (at_ + 1 >= text_.size() || text_[at_] != '=') return false;
        const char quote = text_[at_ + 1];
        if (quote != '"' && quote != '\'') return false;
        const std::size_t start = at_ + 2;
        std::size_t end = start;
        while (end < text_.size() && !Is(text_[end], kEndsValue)) ++end;
        // The other quote is part of the value; anything else that stopped the scan is not plain.
        while (end < text_.size() && text_[end] != quote && (text_[end] == '"' || text_[end] == '\'')) {
            ++end;
            while (end < text_.size() && !Is(text_[end], kEndsValue)) ++end;
        }
        if (end == text_.size() || text_[end] != quote) return false;
        value = text_.substr(start, end - start);
        at_ = end + 1;
        return true;
    }

    // "</name>", for the element that is open.
    bool EndTag(std::string_view name) {
        at_ += 2;
        if (text_.substr(at_, name.size()) != name) return false;
        at_ += name.size();
        if (at_ == text_.size() || text_[at_] != '>') return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    XmlDocument& document_;
    std::size_t at_ = 0;
    bool selfClosed_ = false;
    std::vector<XmlAttribute> attributes_;
};

}  // namespace

bool ReadPlainXml(std::string_view text, XmlDocument& document) { return Reader(text, document).Read(); }

}  // namespace lootline::engine
