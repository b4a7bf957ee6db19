/*
 * Checks how the code decides whether a window can be shown at all. One test sets up an
 * environment with no display and expects a quiet no from CanShowWindows; the other hands
 * WaylandReachable its three values as plain strings, so that rule is tested apart from the
 * process environment.
 */
#include "engine/sdl/desktop.h"

#include <gtest/gtest.h>

#include "../services/scoped_env.h"

namespace lootline::engine {
namespace {

using lootline::testing::ScopedEnv;

// A player without a display is told so in the game's own words; nothing else may come first
// on standard error that reads like a fault.
TEST(CanShowWindows, WithNoDisplayAtAllSaysNoAndPrintsNothing) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv socket("WAYLAND_SOCKET", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ::testing::internal::CaptureStderr();
    const bool shows = CanShowWindows();
    // Reading the captured text also ends the capture, so it comes after the call being watched.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(shows);
}

TEST(WaylandReachable, NeedsItsSocketOrARuntimeFolderOrAnAbsoluteDisplay) {
    struct Case {
        const char* socket;
        const char* display;
        const char* runtimeDir;
        bool reachable;
    };
    // "wayland-0" is a relative name and needs a runtime folder; the absolute path does not. Empty
    // strings count as unset.
    for (const Case& c :
         {Case{nullptr, nullptr, nullptr, false}, Case{nullptr, "wayland-0", nullptr, false},
          Case{nullptr, "wayland-0", "", false}, Case{nullptr, nullptr, "/run/user/1000", true},
          Case{nullptr, "/run/user/1000/wayland-0", nullptr, true}, Case{"5", nullptr, nullptr, true},
          Case{"", nullptr, nullptr, false}}) {
        EXPECT_EQ(WaylandReachable(c.socket, c.display, c.runtimeDir), c.reachable)
            << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.runtimeDir ? c.runtimeDir : "-");
    }
}

}  // namespace
}  // namespace lootline::engine
