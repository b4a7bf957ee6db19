#include "engine/services/pugi_xml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/plain_xml_reader.h"

namespace lootline::engine {
namespace {

[[noreturn]] void Malformed(std::ptrdiff_t offset, const std::string& what) {
    throw XmlError("malformed XML at offset " + std::to_string(offset) + ": " + what);
}

// Where a node begins in the text parsed in place: what pugixml's offset_debug gives for a
// parse of a copy, and cannot give for a parse in place.
std::ptrdiff_t OffsetOf(pugi::xml_node node, const std::string& source) {
    return (node.type() == pugi::node_element ? node.name() : node.value()) - source.data();
}

// What the walk below reuses from one element to the next, so that it allocates nothing of
// its own for each.
struct Scratch {
    std::vector<XmlAttribute> attributes;
    std::vector<pugi::xml_node> elements;
    std::string joined;  // the text, when it comes in pieces between comments or CDATA sections
};

// Makes `out` a view of a pugixml element parsed in place in `doc`'s text, its children
// sized for the element children listed in `scratch.elements`.
void ConvertOne(pugi::xml_node node, XmlElement& out, XmlDocument& doc, const std::string& source,
                Scratch& scratch) {
    out.name = node.name();
    scratch.attributes.clear();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const XmlAttribute attribute{a.name(), a.value()};
        // pugixml keeps both copies of a repeated attribute; a lookup would see only the first.
        for (const XmlAttribute& earlier : scratch.attributes) {
            if (earlier.name == attribute.name)
                Malformed(OffsetOf(node, source), "attribute '" + std::string(attribute.name) + "' repeated");
        }
        scratch.attributes.push_back(attribute);
    }
    const std::span<XmlAttribute> attributes = doc.KeepAttributes(scratch.attributes.size());
    std::copy(scratch.attributes.begin(), scratch.attributes.end(), attributes.begin());
    out.attributes = attributes;

    scratch.elements.clear();
    std::size_t pieces = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
            case pugi::node_element: scratch.elements.push_back(c); break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                if (pieces++ == 0) {
                    out.text = c.value();
                } else {
                    if (pieces == 2) scratch.joined = out.text;
                    scratch.joined += c.value();
                }
                break;
            default:  // comments and processing instructions carry nothing for the game
                break;
        }
    }
    if (pieces > 1) out.text = doc.Keep(scratch.joined);
    // Sized once, so that the places handed to the walk below stay where they are.
    if (!scratch.elements.empty()) out.children.resize(scratch.elements.size());
}

// The whole tree, without recursion: a hostile file nests as deep as it likes, and the
// depth is checked before anything that recurses (copying or freeing the tree) could meet it.
void Convert(pugi::xml_node root, XmlDocument& doc, const std::string& source) {
    struct Pending {
        pugi::xml_node node;
        XmlElement* into;
        std::size_t depth;
    };
    Scratch scratch;
    std::vector<Pending> pending{{root, &doc.root, 1}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        if (next.depth > kXmlMaxDepth)
            Malformed(OffsetOf(next.node, source),
                      "elements nested more than " + std::to_string(kXmlMaxDepth) + " levels deep");
        ConvertOne(next.node, *next.into, doc, source, scratch);
        // Children go on in reverse, so that they are converted, and faults found, in file order.
        for (std::size_t k = scratch.elements.size(); k-- > 0;)
            pending.push_back({scratch.elements[k], &next.into->children[k], next.depth + 1});
    }
}

enum class Context { Attribute, Text };

// Escapes as pugixml's writer does: markup characters as entities, control characters as
// two-digit character references (except tab, newline and carriage return in text).
constexpr auto kEscaped = [] {
    std::array<std::array<bool, 256>, 2> escaped{};
    for (int c = 0; c < 256; ++c) {
        const bool control = c < 32;
        escaped[static_cast<int>(Context::Attribute)][c] = c == '&' || c == '<' || c == '"' || control;
        escaped[static_cast<int>(Context::Text)][c] =
            c == '&' || c == '<' || c == '>' || (control && c != '\t' && c != '\n' && c != '\r');
    }
    return escaped;
}();

// The most bytes one byte of a name or value becomes: "&quot;".
constexpr std::size_t kMostEscaped = 6;

// The text as it is written, into room made ahead of it: each step below takes the place to
// write at and gives back where it stopped, so that a byte costs one store, not an append.
// NOTE: the place stays a local of each step. Kept in a member, every store through a char
// pointer could change the member itself, and it would be read back after each byte.
class Writer {
public:
    explicit Writer(std::size_t estimate) : out_(estimate, '\0') {}

    // Where to write the next `bytes`, room for them made.
    char* Room(std::size_t bytes) {
        if (out_.size() - used_ < bytes) out_.resize(std::max(2 * out_.size(), used_ + bytes));
        return out_.data() + used_;
    }
    // What was written up to `at`.
    void Wrote(char* at) { used_ = static_cast<std::size_t>(at - out_.data()); }

    std::string Done() && {
        out_.resize(used_);
        return std::move(out_);
    }

private:
    std::string out_;
    std::size_t used_ = 0;
};

char* Put(char* at, std::string_view s) {
    std::memcpy(at, s.data(), s.size());
    return at + s.size();
}

char* Line(char* at, std::size_t depth) {
    *at++ = '\n';
    std::memset(at, ' ', 2 * depth);
    return at + 2 * depth;
}

char* Escaped(char* at, std::string_view s, Context context) {
    const std::array<bool, 256>& escaped = kEscaped[static_cast<int>(context)];
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!escaped[c]) {  // the usual case, decided by one look-up
            *at++ = ch;
            continue;
        }
        switch (c) {
            case '&': at = Put(at, "&amp;"); break;
            case '<': at = Put(at, "&lt;"); break;
            case '>': at = Put(at, "&gt;"); break;    // escaped in text only
            case '"': at = Put(at, "&quot;"); break;  // escaped in attributes only
            default:
                const char reference[] = {'&', '#', static_cast<char>('0' + c / 10),
                                          static_cast<char>('0' + c % 10), ';'};
                at = Put(at, {reference, sizeof reference});
        }
    }
    return at;
}

// The room an element's start tag and text take at most, with the line and indent before it.
std::size_t StartTagBound(const XmlElement& e, std::size_t depth) {
    std::size_t bytes = 1 + 2 * depth + 1 + e.name.size() + 3 + kMostEscaped * e.text.size();
    for (const auto& [key, value] : e.attributes) bytes += 1 + key.size() + 3 + kMostEscaped * value.size();
    return bytes;
}

// Text goes right after the start tag and puts the first child on the same line, as in
// pugixml's output of mixed content.
void Write(const XmlElement& e, std::size_t depth, bool lineStarted, Writer& out) {
    char* at = out.Room(StartTagBound(e, depth));
    if (!lineStarted) at = Line(at, depth);
    *at++ = '<';
    at = Put(at, e.name);
    for (const auto& [key, value] : e.attributes) {
        *at++ = ' ';
        at = Put(at, key);
        *at++ = '=';
        *at++ = '"';
        at = Escaped(at, value, Context::Attribute);
        *at++ = '"';
    }
    if (e.children.empty() && e.text.empty()) {
        out.Wrote(Put(at, " />"));
        return;
    }
    *at++ = '>';
    out.Wrote(Escaped(at, e.text, Context::Text));
    bool childLineStarted = !e.text.empty();
    for (const XmlElement& child : e.children) {
        Write(child, depth + 1, childLineStarted, out);
        childLineStarted = false;
    }
    at = out.Room(1 + 2 * depth + 2 + e.name.size() + 1);
    if (!e.children.empty()) at = Line(at, depth);
    at = Put(at, "</");
    at = Put(at, e.name);
    *at++ = '>';
    out.Wrote(at);
}

}  // namespace

XmlDocument PugiXml::Parse(std::string text) const {
    // Building pugixml's tree and then one of views into it costs twice what reading the
    // game's own form straight costs; anything else is pugixml's to read.
    XmlDocument plain;
    std::string& kept = plain.Source(std::move(text));
    if (ReadPlainXml(kept, plain)) return plain;
    return ParseWithPugixml(std::move(kept));
}

XmlDocument PugiXml::ParseWithPugixml(std::string text) {
    // pugixml stops at a NUL and drops text outside the document element without a word; XML
    // allows neither, and a file with either is not one the game wrote.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        Malformed(static_cast<std::ptrdiff_t>(nul), "NUL character");
    XmlDocument out;
    std::string& source = out.Source(std::move(text));
    pugi::xml_document doc;
    // In place, so that every name and value the tree holds is a view of the document's own
    // text; as UTF-8, so that pugixml never reads it into a converted copy of its own. As a
    // fragment the text outside the document element is kept, so it can be refused below.
    const pugi::xml_parse_result result = doc.load_buffer_inplace(
        source.data(), source.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) Malformed(result.offset, result.description());
    const pugi::xml_node root = doc.document_element();
    if (!root) Malformed(0, "No document element found");
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            Malformed(OffsetOf(node, source), "text outside the document element");
        // pugixml accepts a second top-level element; XML allows only one.
        if (node.type() == pugi::node_element && node != root)
            Malformed(OffsetOf(node, source), "second document element '" + std::string(node.name()) + "'");
    }
    Convert(root, out, source);
    return out;
}

std::string PugiXml::Serialize(const XmlElement& root) const {
    // An inventory entry takes about 50 bytes; room made once saves the regrowth copies.
    Writer out(64 * (root.children.size() + 1));
    Write(root, 0, true, out);
    char* at = out.Room(1);
    *at++ = '\n';
    out.Wrote(at);
    return std::move(out).Done();
}

}  // namespace lootline::engine
