// The inventory file's reader and writer: whatever the reader accepts, the writer prints in a
// form that reads back as the same tree, and printing that again gives the same text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/plain_xml_reader.h"
#include "engine/services/pugi_xml.h"
#include "fuzz_support.h"

namespace {

using lootline::XmlDocument;
using lootline::XmlElement;
using lootline::fuzz::Require;

// Element text as a reading of the written form gives it back. The writer prints text as
// pugixml does, carriage returns and all, and XML reading turns line ends into "\n" and drops
// text that is only blanks between tags. The game's own files hold no text, so only text that
// a hand-edited file brings in can change this way on a write-back.
std::string AsReadBack(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            out += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            out += '\n';
    }
    return out.find_first_not_of(" \t\n") == std::string::npos ? std::string() : out;
}

// NOTE: iterative, so that a deep tree the reader accepted cannot overflow the checker's stack.
bool SameTree(const XmlElement& a, const XmlElement& b) {
    std::vector<std::pair<const XmlElement*, const XmlElement*>> todo{{&a, &b}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x->name != y->name || !std::ranges::equal(x->attributes, y->attributes) ||
            AsReadBack(x->text) != y->text || x->children.size() != y->children.size())
            return false;
        for (std::size_t i = 0; i < x->children.size(); ++i)
            todo.emplace_back(&x->children[i], &y->children[i]);
    }
    return true;
}

// Where the plain reader takes a text, it reads the tree pugixml reads.
void CheckPlainReader(const std::string& text) {
    XmlDocument plain;
    if (!lootline::engine::ReadPlainXml(plain.Source(text), plain)) return;
    XmlDocument full;
    try {
        full = lootline::engine::PugiXml::ParseWithPugixml(text);
    } catch (const lootline::XmlError& e) {
        Require(false, "what the plain reader takes, pugixml takes", std::string(e.what()) + "\n" + text);
    }
    Require(SameTree(plain.root, full.root), "the plain reader reads the tree pugixml reads", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckPlainReader(std::string(reinterpret_cast<const char*>(data), size));
    const lootline::engine::PugiXml xml;
    XmlDocument tree;
    try {
        tree = xml.Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const lootline::XmlError&) {
        return 0;
    }
    const std::string written = xml.Serialize(tree.root);
    XmlDocument reread;
    try {
        reread = xml.Parse(written);
    } catch (const lootline::XmlError& e) {
        Require(false, "what the writer printed reads back", std::string(e.what()) + "\n" + written);
    }
    Require(SameTree(tree.root, reread.root), "what the writer printed reads back as the same tree", written);
    // Once read back, the written form is settled: writing and reading change nothing more.
    const std::string settled = xml.Serialize(reread.root);
    Require(xml.Serialize(xml.Parse(settled).root) == settled,
            "the written form reads and writes back unchanged", settled);
    return 0;
}
