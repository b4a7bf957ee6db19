// `lootline odds --simulate` at a million: each game's draws through the tool, beside a bare loop
// of the same draws on the same generator (the floor), and the whole report as a player runs it,
// with its peak memory at a tenth and at the whole of a million.
//
// Goals: each game's draw within 3x of its floor, CPU time of the tool's whole run (its scenes
// included) over its draws; the whole report with a million of everything under a minute; its
// peak memory the same at 100,000 and at 1,000,000.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../tests/support/temp_dir.h"
#include "app/commands/odds_command.h"
#include "app/commands/tool_scene.h"
#include "case_opening/case_bttn.h"
#include "case_opening/open_case.h"
#include "case_opening/rarity_odds.h"
#include "engine/node.h"
#include "engine/physics/collider_shape.h"
#include "engine/services/seeded_random.h"
#include "game_common/move_towards.h"
#include "minigames/contract_odds.h"
#include "minigames/craft_chance.h"
#include "minigames/twich.h"
#include "minigames/wheel_odds.h"
#include "minigames/wheel_odds_text.h"
#include "player_data/items.h"

namespace lootline {
namespace {

constexpr std::int64_t kMillion = 1'000'000;

// CPU seconds of this process and of the children it has waited for.
double CpuSeconds() {
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage use{};
        getrusage(who, &use);
        total += static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                 static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

// The tool's run of one game, `draws` of each of its cases, recipes or contracts; the CPU time
// of the whole run, the wheel's processes included, over every draw it made.
void Tool(benchmark::State& state, const std::string& only, std::int64_t draws) {
    double cpu = 0;
    std::int64_t made = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        const double before = CpuSeconds();
        OddsRequest request;
        request.simulate = draws;
        request.format = "json";
        request.only = only;
        const int code = RunOdds(request, out, err);
        cpu += CpuSeconds() - before;
        if (code != 0) state.SkipWithError(("the odds departed or failed: " + err.str()).c_str());
        const auto report = nlohmann::json::parse(out.str());
        std::int64_t simulations = only == "cases"      ? static_cast<std::int64_t>(report["cases"].size())
                                   : only == "crafting" ? static_cast<std::int64_t>(report["crafting"].size())
                                                        : 1;
        made += simulations * draws;
    }
    state.counters["cpu_ns_per_draw"] = made > 0 ? cpu * 1e9 / static_cast<double>(made) : 0;
}

void BM_ToolCaseDraws(benchmark::State& state) { Tool(state, "cases", kMillion); }
void BM_ToolCraftDraws(benchmark::State& state) { Tool(state, "crafting", kMillion); }
void BM_ToolContractDraws(benchmark::State& state) { Tool(state, "contracts", kMillion); }
void BM_ToolWheelSpins(benchmark::State& state) { Tool(state, "wheel", 100'000); }

// The floors: the same draws in a bare loop on the game's generator, what each simulated draw
// cannot do without.
void BM_CaseDrawFloor(benchmark::State& state) {
    ToolScene scene("", 1);
    CaseBttn& button = *scene.All<CaseBttn>().front();
    button.OpenCase();
    OpenCase& panel = *button.panelOpenCase->GetComponent<OpenCase>();
    std::vector<std::vector<std::int32_t>> pools;
    for (const auto& rarity : kRarityOdds) pools.push_back(*panel.PoolOf(rarity.name));
    engine::SeededRandom random(1);
    for (auto _ : state) {
        const auto& pool = pools[RarityOfRoll(random.IntRange(0, kRolls))];
        benchmark::DoNotOptimize(
            pool.at(static_cast<std::size_t>(random.IntRange(0, static_cast<std::int32_t>(pool.size())))));
    }
    state.counters["cpu_ns_per_draw"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CraftDrawFloor(benchmark::State& state) {
    engine::SeededRandom random(1);
    for (auto _ : state) {
        const bool success = CraftSucceeds(random.IntRange(0, kCraftRolls), 40);
        benchmark::DoNotOptimize(success ? kKeptSlotChoices : random.IntRange(0, kKeptSlotChoices));
    }
    state.counters["cpu_ns_per_draw"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ContractDrawFloor(benchmark::State& state) {
    ToolScene scene("", 1);
    const Items& catalogue = FindCatalogue(scene.world().platform());
    engine::SeededRandom random(1);
    for (auto _ : state) {
        const bool dearer = TakesDearerSide(random.IntRange(0, kContractSideRolls));
        const std::vector<std::int32_t> candidates = CandidatesOf(catalogue, WindowOf(960, dearer));
        benchmark::DoNotOptimize(candidates.at(
            static_cast<std::size_t>(random.IntRange(0, static_cast<std::int32_t>(candidates.size())))));
    }
    state.counters["cpu_ns_per_draw"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The last sector the pointer began to touch.
class LastBegun : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Body* other = contact->GetFixtureA()->GetBody() == pointer ? contact->GetFixtureB()->GetBody()
                                                                     : contact->GetFixtureA()->GetBody();
        if (other != pointer) last = other;
    }
    b2Body* pointer = nullptr;
    b2Body* last = nullptr;
};

// A spin as the tool spins it, on Box2D alone: the wheel page's three draws, the motion of
// Turn frame by frame, and the same looks over the last sectors, each a step of a world holding
// the scene's sector and pointer fixtures, the sectors placed where the turned wheel puts them.
void BM_WheelSpinFloor(benchmark::State& state) {
    ToolScene scene("", 1);
    Twich& twich = *scene.All<Twich>().front();
    for (Object* up = twich.gameObject().parent(); up; up = up->parent()) up->SetActive(true);
    scene.world().Frame();
    auto& wheel = static_cast<engine::Node&>(twich.gameObject());
    const Vec2 centre = wheel.worldPosition();
    b2World world({0, 0});
    struct Sector {
        b2Body* body;
        Vec2 offset;  // from the centre, at the wheel's angle of now
        float angle;  // degrees
    };
    std::vector<Sector> sectors;
    double widest = 0, narrowest = 360;
    for (const WheelSector& sector : SectorsOf(wheel)) {
        widest = std::max(widest, sector.degrees);
        narrowest = std::min(narrowest, sector.degrees);
    }
    const float pi = std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < wheel.childCount(); ++i) {
        auto& node = static_cast<engine::Node&>(wheel.child(i));
        const Collider2D* collider = node.GetComponent<Collider2D>();
        if (!collider) continue;
        b2BodyDef def;
        def.position = {node.worldPosition().x, node.worldPosition().y};
        def.angle = node.worldRotation() * pi / 180;
        b2Body* body = world.CreateBody(&def);
        engine::AddFixtures(*body, engine::ShapeKeyOf(*collider, node.lossyScale()), {});
        sectors.push_back({body, node.worldPosition() - centre, node.worldRotation()});
    }
    auto& tip = static_cast<engine::Node&>(twich.arrow->gameObject());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.allowSleep = false;
    def.position = {tip.worldPosition().x, tip.worldPosition().y};
    def.angle = tip.worldRotation() * pi / 180;
    LastBegun listener;
    listener.pointer = world.CreateBody(&def);
    engine::AddFixtures(*listener.pointer,
                        engine::ShapeKeyOf(*tip.GetComponent<Collider2D>(), tip.lossyScale()), {});
    world.SetContactListener(&listener);
    const float dt = 1.0f / 60;
    engine::SeededRandom random(1);
    const double lastDegrees = widest + narrowest;
    const double lookEvery = narrowest / 2;
    for (auto _ : state) {
        const float velocity = static_cast<float>(random.IntRange(30, 80));
        float speed = static_cast<float>(random.IntRange(350, 500));
        float turned = random.RealRange(0, 360);
        auto turn = [&] {
            turned += speed * dt;
            speed = MoveTowards(speed, 0, velocity * dt);
        };
        while (double{speed} * speed / (2 * velocity) > lastDegrees) turn();
        double sinceLook = lookEvery;
        while (speed > 0) {
            sinceLook += double{speed} * dt;
            turn();
            if (sinceLook < lookEvery && speed > 0) continue;
            sinceLook = 0;
            const float a = std::fmod(turned, 360.0f) * pi / 180;
            for (const Sector& s : sectors) {
                const Vec2 at{centre.x + s.offset.x * std::cos(a) - s.offset.y * std::sin(a),
                              centre.y + s.offset.x * std::sin(a) + s.offset.y * std::cos(a)};
                s.body->SetTransform({at.x, at.y}, s.angle * pi / 180 + a);
            }
            world.Step(dt, 8, 3);
        }
        benchmark::DoNotOptimize(listener.last);
    }
    state.counters["cpu_ns_per_draw"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// `lootline odds --simulate N` as a player runs it, through time(1) for its CPU time and peak
// memory, its processes included.
void WholeReport(benchmark::State& state) {
    testing::TempDir dir;
    const std::string measured = dir.str() + "/time";
    const std::string simulate = std::to_string(state.range(0));
    double cpu = 0;
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            execl("/usr/bin/time", "time", "-f", "%U %S %M", "-o", measured.c_str(), LOOTLINE_BINARY, "odds",
                  "--simulate", simulate.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the odds departed or failed");
        double user = 0, system = 0;
        long kb = 0;
        std::ifstream(measured) >> user >> system >> kb;
        cpu += user + system;
        peakKb = std::max(peakKb, kb);
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
}

BENCHMARK(BM_ToolCaseDraws)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CaseDrawFloor);
BENCHMARK(BM_ToolCraftDraws)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CraftDrawFloor);
BENCHMARK(BM_ToolContractDraws)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ContractDrawFloor);
BENCHMARK(BM_ToolWheelSpins)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WheelSpinFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeReport)
    ->Name("BM_OddsWholeReport")
    ->Arg(100'000)
    ->Arg(kMillion)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lootline
