#pragma once

#include <string>

#include "platform/xml.h"

namespace lootline::engine {

// Reads XML with pugixml, in place in the document's own text (the plain form the game
// writes is read straight, by ReadPlainXml, to the same tree), and writes it in the same
// form pugixml's indented output has (format_indent | format_no_declaration, two-space
// indent), straight from the element tree. Text is read and written as UTF-8 whatever a
// declaration says, so that no name or value is ever a converted copy; the inventory holds
// only ASCII.
class PugiXml : public Xml {
public:
    // Throws XmlError with pugixml's description and the byte offset of the fault. Beyond
    // what pugixml checks, a repeated attribute and a second top-level element are refused.
    // pugixml still lets two things pass: an unknown entity stays in the text as written,
    // and stray text outside the document element is ignored.
    XmlDocument Parse(std::string text) const override;
    // Parse without the plain reader: what the plain reader must agree with.
    static XmlDocument ParseWithPugixml(std::string text);
    std::string Serialize(const XmlElement& root) const override;
};

}  // namespace lootline::engine
