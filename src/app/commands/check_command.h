#pragma once

#include <iosfwd>
#include <string>

namespace lootline {

struct CheckRequest {
    std::string scene;  // empty: the shipped scene
};

// `lootline check`: loads the scene as the game does and checks what the game assumes of its
// designer data, one line per problem. Returns 0 when sound, 1 when not, 2 when the scene
// does not load.
int RunCheck(const CheckRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lootline
