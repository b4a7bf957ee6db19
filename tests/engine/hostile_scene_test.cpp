/*
 * Feeds the scene loader files that are malformed, cyclic, too large or nested too deeply, and
 * checks how it refuses them. One table of cases serves two tests: the first loads each case
 * inside the process and examines the exception, the second runs the game as a program and
 * examines its exit code and output. Two further tests cover a file over the size limit and a
 * repeated include that must load.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "probe.h"
#include "support/run_game.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// A scene of `depth` objects, each the only child of the one before.
std::string Nested(int depth) {
    std::string json = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) json += R"({"name": "A", "children": [)";
    // Each level opened an object and an array, so each needs both closed again. Only text is
    // built here, so the depth costs this function no recursion.
    for (int i = 0; i < depth; ++i) json += "]}";
    return json + "]}";
}

// Files a scene designer (or an attacker) could hand the game, and what the loader must say.
// The top file is always "scene.json".
struct Hostile {
    const char* what;
    std::map<std::string, std::string> files;
    std::string message;  // found in the one line of the message, after the folder
};

std::vector<Hostile> HostileCases() {
    std::map<std::string, std::string> chain;
    // f0 to f39 each include the next and f40 includes nothing, so the chain does end and only the
    // depth limit can refuse it. scene.json is the first file and f0 the second, which makes f30
    // the 32nd, and its include would be the 33rd.
    for (int i = 0; i < 40; ++i)
        chain["f" + std::to_string(i) + ".json"] =
            R"({"include": ["f)" + std::to_string(i + 1) + R"(.json"]})";
    chain["scene.json"] = R"({"include": ["f0.json"]})";
    chain["f40.json"] = "{}";
    // Each number is past a different limit: 1e400 exceeds a double (about 1.8e308),
    // 18446744073709551615 is 2^64 - 1, and 1e39 exceeds a float (about 3.4e38). The NUL case is
    // joined from std::string pieces because a conversion from a plain literal would stop at the
    // NUL; the 15 characters before it give offset 15. In the line break cases the JSON escapes
    // stand for real control characters, which the message must spell out with backslashes again.
    return {
        {"a file including itself",
         {{"scene.json", R"({"include": ["scene.json"]})"}},
         "scene.json: include: scene.json is already being loaded (a cycle of includes)"},
        {"two files including each other",
         {{"scene.json", R"({"include": ["b.json"]})"}, {"b.json", R"({"include": ["./scene.json"]})"}},
         "b.json: include: ./scene.json is already being loaded (a cycle of includes)"},
        {"includes nested without end", chain, "f30.json: include: includes nest more than 32 files deep"},
        {"20,000 nested objects", {{"scene.json", Nested(20000)}}, "objects nest more than 100 levels deep"},
        {"a device as an include",
         {{"scene.json", R"({"include": ["/dev/zero"]})"}},
         "/dev/zero: not a regular file (included by "},
        {"a number beyond a double",
         {{"scene.json",
           R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": 1e400}]}]})"}},
         "scene.json: not valid JSON: number overflow parsing '1e400'"},
        {"an unsigned 64-bit number in a 32-bit field",
         {{"scene.json",
           R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": 18446744073709551615}]}]})"}},
         "scene.json: A: Text.fontSize: integer 18446744073709551615 is outside the 32-bit range"},
        {"a number beyond a float",
         {{"scene.json", R"({"objects": [{"name": "A", "rect": {"position": [1e39, 0]}}]})"}},
         "scene.json: A: rect.position: 1e+39 is outside the range of a float"},
        {"a NUL byte that would end the file early",
         {{"scene.json", std::string(R"({"objects": []})") + '\0' + R"(, "include": ["/dev/zero"]})"}},
         "scene.json: not valid JSON: a NUL byte at offset 15"},
        // A line break or other control character in a name must not break the one line.
        {"a key with a line break",
         {{"scene.json", R"({"objects": [], "a\nb\u001b": 1})"}},
         R"(scene.json: unknown scene key 'a\nb\x1b')"},
        {"an object named with a line break",
         {{"scene.json",
           R"({"objects": [{"name": "A\r\nB", "components": [{"type": "Text", "fontSize": "x"}]}]})"}},
         R"(scene.json: A\r\nB: Text.fontSize: expected an integer, found a string)"},
        {"an include named with a line break",
         {{"scene.json", R"({"include": ["x\ny.json"]})"}},
         R"(x\ny.json: cannot open the file (included by )"},
    };
}

void WriteFiles(const TempDir& dir, const Hostile& c) {
    // Binary mode keeps the bytes as given. Each stream is a temporary that closes at the end of
    // its statement, so the files are complete before anything loads them.
    for (const auto& [name, text] : c.files) std::ofstream(dir / name, std::ios::binary) << text;
}

TEST(HostileSceneFiles, FailTheLoadWithOneMessageNamingTheFile) {
    for (const Hostile& c : HostileCases()) {
        SCOPED_TRACE(c.what);
        TestGame game;
        RegisterProbe(game.registry);
        WriteFiles(game.dir, c);
        try {
            game.Start((game.dir / "scene.json").string());
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneFileError& e) {
            const std::string message = e.what();
            // The device is named by its own absolute path, so that message does not start with
            // the temporary folder.
            EXPECT_TRUE(message.starts_with(game.dir.str()) || message.starts_with("/dev/zero")) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST(HostileSceneFiles, StopTheGameWithExitCodeTwo) {
    for (const Hostile& c : HostileCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteFiles(dir, c);
        const Finished run = RunGame("--headless --scene '" + (dir / "scene.json").string() +
                                     "' --data-dir '" + (dir / "data").string() + "'");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.starts_with("lootline: ")) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The first line break must be the last character. With empty output both sides would be
        // npos and compare equal, so it is the prefix check above that catches silence.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

TEST(HostileSceneFiles, AFileLargerThanAnySceneIsRefusedUnread) {
    TestGame game;
    const auto big = game.dir / "big.json";
    std::ofstream(big) << "{}";
    // That is 64 MiB, four times the limit. The two characters are now followed by zero bytes, so
    // a loader that parsed the file would complain of invalid JSON instead.
    std::filesystem::resize_file(big, std::uintmax_t{64} << 20);  // sparse: nothing is written
    std::ofstream(game.dir / "scene.json") << R"({"include": ["big.json"]})";
    try {
        game.Start((game.dir / "scene.json").string());
        ADD_FAILURE() << "loaded";
    } catch (const engine::SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("big.json: larger than 16 MiB"), std::string::npos) << e.what();
    }
}

TEST(HostileSceneFiles, TheSameFileIncludedTwiceSideBySideIsNoCycle) {
    TestGame game;
    std::ofstream(game.dir / "scene.json") << R"({"objects": [{"name": "L"}, {"name": "R"}],
               "include": [{"file": "leaf.json", "under": "L"}, {"file": "leaf.json", "under": "R"}]})";
    // The leaf includes nothing, so having met the file before is not reason enough to refuse it.
    std::ofstream(game.dir / "leaf.json") << R"({"objects": [{"name": "Leaf"}]})";
    game.Start((game.dir / "scene.json").string());
    EXPECT_NE(game.world->Find("L/Leaf"), nullptr);
    EXPECT_NE(game.world->Find("R/Leaf"), nullptr);
}

}  // namespace
}  // namespace lootline::testing
