// The least a headless start costs: a program that links and loads the libraries the game
// links (Box2D, pugixml, SQLite, ICU, the C++ library), touches each once and ends.

#include <box2d/box2d.h>
#include <cstdio>
#include <pugixml.hpp>
#include <sqlite3.h>
#include <unicode/uchar.h>

int main() {
    pugi::xml_document document;
    const bool parsed = static_cast<bool>(document.load_string("<root/>"));
    b2World world({0, 0});
    const int touched =
        (sqlite3_libversion_number() > 0) + parsed + u_isupper(U'A') + (world.GetBodyCount() == 0);
    return touched == 4 ? 0 : 1;
}
