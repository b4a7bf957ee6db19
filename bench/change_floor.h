#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/ledger.h"

namespace lootline {

// What any change of the inventory file costs at the least: pugixml parsing and serialising the
// file at `source`, and one durable replacement of `target` with a file of that size.
inline void ChangeFloor(Files& files, const std::string& source, const std::string& target) {
    pugi::xml_document doc;
    doc.load_file(source.c_str());
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    files.WriteAllText(target, out.str());
}

// The ledger commit of one row, such as a keep or a sale writes.
inline void RowFloor(Ledger& ledger, std::int32_t idSaveItems) {
    ledger.Write({{}, {{0, "item put in", 0, 0, {}, {{idSaveItems, 7}}}}, {}, 0});
}

}  // namespace lootline
