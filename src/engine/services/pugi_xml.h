#pragma once

#include <string>
#include <string_view>

#include "platform/xml.h"

namespace lootline::engine {

// Reads XML with pugixml, and writes it in the same form pugixml's indented output has
// (format_indent | format_no_declaration, two-space indent), straight from the element tree.
// Text other than markup is written as it is, so UTF-8 stays UTF-8; the inventory holds only
// ASCII.
class PugiXml : public Xml {
public:
    // Throws XmlError with pugixml's description and the byte offset of the fault. Beyond
    // what pugixml checks, a repeated attribute and a second top-level element are refused.
    // pugixml still lets two things pass: an unknown entity stays in the text as written,
    // and stray text outside the document element is ignored.
    XmlElement Parse(std::string_view text) const override;
    std::string Serialize(const XmlElement& root) const override;
};

}  // namespace lootline::engine
