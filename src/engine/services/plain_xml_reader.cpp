#include "engine/services/plain_xml_reader.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace lootline::engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool StartsName(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }

bool InName(char c) { return StartsName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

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
            XmlElement child;
            if (open.size() == kXmlMaxDepth || !StartTag(child)) return false;
            if (selfClosed_) {
                open.back().children.push_back(std::move(child));
            } else {
                open.push_back({std::move(child), {}});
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
        while (at_ < text_.size() && InName(text_[at_])) ++at_;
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
        for (; end < text_.size() && text_[end] != quote; ++end) {
            const char c = text_[end];
            if (c == '&' || c == '<' || c == '\t' || c == '\n' || c == '\r' || c == '\0') return false;
        }
        if (end == text_.size()) return false;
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
