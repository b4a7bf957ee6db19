#pragma once

#include <string>

#include "platform/xml.h"

namespace lootline::engine {

// Reads the plain documents the game writes, in one pass straight into `document`: elements,
// attributes written name="value" (or with single quotes) without references, line ends or
// tabs in the value, and blanks between tags. It gives up, returning false, on anything else:
// text, comments, declarations, references, nesting beyond kXmlMaxDepth and every fault. What
// it reads it reads as pugixml does, so that the full reader is needed only for the rest.
// `text` must be the document's own, and is not changed.
bool ReadPlainXml(const std::string& text, XmlDocument& document);

}  // namespace lootline::engine
