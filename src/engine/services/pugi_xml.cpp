#include "engine/services/pugi_xml.h"

#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace lootline::engine {
namespace {

[[noreturn]] void Malformed(std::ptrdiff_t offset, const std::string& what) {
    throw XmlError("malformed XML at offset " + std::to_string(offset) + ": " + what);
}

// Copies a pugixml element into `out`. `scratch` is shared by the whole walk so that each
// element's attributes are counted without walking pugixml's list twice or growing the
// vector step by step.
void ConvertOne(pugi::xml_node node, XmlElement& out, std::vector<pugi::xml_attribute>& scratch) {
    out.name = node.name();
    scratch.clear();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        // pugixml keeps both copies of a repeated attribute; a lookup would see only the first.
        for (const pugi::xml_attribute& earlier : scratch) {
            if (std::strcmp(earlier.name(), a.name()) == 0)
                Malformed(node.offset_debug(), "attribute '" + std::string(a.name()) + "' repeated");
        }
        scratch.push_back(a);
    }
    out.attributes.reserve(scratch.size());
    for (const pugi::xml_attribute& a : scratch) out.attributes.emplace_back(a.name(), a.value());

    std::size_t elements = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
            case pugi::node_element: ++elements; break;
            case pugi::node_pcdata:
            case pugi::node_cdata: out.text += c.value(); break;
            default:  // comments and processing instructions carry nothing for the game
                break;
        }
    }
    // Sized once, so that the places handed to the walk below stay where they are.
    out.children.resize(elements);
}

// The whole tree, without recursion: a hostile file nests as deep as it likes, and the
// depth is checked before anything that recurses (copying or freeing the tree) could meet it.
void Convert(pugi::xml_node root, XmlElement& out) {
    struct Pending {
        pugi::xml_node node;
        XmlElement* into;
        std::size_t depth;
    };
    std::vector<pugi::xml_attribute> scratch;
    std::vector<Pending> pending{{root, &out, 1}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        if (next.depth > kXmlMaxDepth)
            Malformed(next.node.offset_debug(),
                      "elements nested more than " + std::to_string(kXmlMaxDepth) + " levels deep");
        ConvertOne(next.node, *next.into, scratch);
        // Children go on in reverse, so that they are converted, and faults found, in file order.
        std::size_t k = next.into->children.size();
        for (pugi::xml_node c = next.node.last_child(); c; c = c.previous_sibling()) {
            if (c.type() == pugi::node_element)
                pending.push_back({c, &next.into->children[--k], next.depth + 1});
        }
    }
}

enum class Context { Attribute, Text };

// Escapes as pugixml's writer does: markup characters as entities, control characters as
// two-digit character references (except tab, newline and carriage return in text).
void AppendEscaped(std::string_view s, Context context, std::string& out) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const char* entity = nullptr;
        if (c == '&') {
            entity = "&amp;";
        } else if (c == '<') {
            entity = "&lt;";
        } else if (c == '>' && context == Context::Text) {
            entity = "&gt;";
        } else if (c == '"' && context == Context::Attribute) {
            entity = "&quot;";
        } else if (c >= 32 || (context == Context::Text && (c == '\t' || c == '\n' || c == '\r'))) {
            continue;
        }
        out.append(s, run, i - run);
        run = i + 1;
        if (entity) {
            out += entity;
        } else {
            const char reference[] = {'&', '#', static_cast<char>('0' + c / 10),
                                      static_cast<char>('0' + c % 10), ';'};
            out.append(reference, sizeof reference);
        }
    }
    out.append(s, run, s.size() - run);
}

void Indent(std::size_t depth, std::string& out) { out.append(2 * depth, ' '); }

// Text goes right after the start tag and puts the first child on the same line, as in
// pugixml's output of mixed content.
void Write(const XmlElement& e, std::size_t depth, std::string& out) {
    out += '<';
    out += e.name;
    for (const auto& [key, value] : e.attributes) {
        out += ' ';
        out += key;
        out += "=\"";
        AppendEscaped(value, Context::Attribute, out);
        out += '"';
    }
    if (e.children.empty() && e.text.empty()) {
        out += " />";
        return;
    }
    out += '>';
    AppendEscaped(e.text, Context::Text, out);
    bool lineStarted = !e.text.empty();
    for (const XmlElement& child : e.children) {
        if (!lineStarted) {
            out += '\n';
            Indent(depth + 1, out);
        }
        lineStarted = false;
        Write(child, depth + 1, out);
    }
    if (!e.children.empty()) {
        out += '\n';
        Indent(depth, out);
    }
    out += "</";
    out += e.name;
    out += '>';
}

}  // namespace

XmlElement PugiXml::Parse(std::string_view text) const {
    // pugixml stops at a NUL and drops text outside the document element without a word; XML
    // allows neither, and a file with either is not one the game wrote.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        Malformed(static_cast<std::ptrdiff_t>(nul), "NUL character");
    pugi::xml_document doc;
    // As a fragment the text outside the document element is kept, so it can be refused below.
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) Malformed(result.offset, result.description());
    const pugi::xml_node root = doc.document_element();
    if (!root) Malformed(0, "No document element found");
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            Malformed(node.offset_debug(), "text outside the document element");
        // pugixml accepts a second top-level element; XML allows only one.
        if (node.type() == pugi::node_element && node != root)
            Malformed(node.offset_debug(), "second document element '" + std::string(node.name()) + "'");
    }
    XmlElement out;
    Convert(root, out);
    return out;
}

std::string PugiXml::Serialize(const XmlElement& root) const {
    std::string out;
    // An inventory entry takes about 50 bytes; one reservation saves the regrowth copies.
    out.reserve(64 * (root.children.size() + 1));
    Write(root, 0, out);
    out += '\n';
    return out;
}

}  // namespace lootline::engine
