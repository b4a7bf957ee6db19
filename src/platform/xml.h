#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lootline {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A plain XML element tree: attributes in document order, child elements in document order,
// and the element's own character data. Copying an element copies its whole subtree.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;

    // The attribute's value, or nullptr when the element has no such attribute.
    const std::string* Attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes) {
            if (k == key) return &v;
        }
        return nullptr;
    }

    // Appends the attribute, keeping the order in which attributes were set.
    void SetAttribute(std::string key, std::string value) {
        for (auto& [k, v] : attributes) {
            if (k == key) {
                v = std::move(value);
                return;
            }
        }
        attributes.emplace_back(std::move(key), std::move(value));
    }
};

// The deepest nesting of elements a document may have; the inventory has two levels.
inline constexpr std::size_t kXmlMaxDepth = 256;

class Xml {
public:
    virtual ~Xml() = default;

    // Parses a whole document and returns its document element. Throws XmlError when the
    // text is not well-formed XML (an empty text included), or nests elements more than
    // kXmlMaxDepth levels deep.
    virtual XmlElement Parse(std::string_view text) const = 0;

    // Serialises a document whose only content is `root`: no declaration, one element per
    // line, two spaces of indent per level, childless elements self-closing.
    virtual std::string Serialize(const XmlElement& root) const = 0;
};

}  // namespace lootline
