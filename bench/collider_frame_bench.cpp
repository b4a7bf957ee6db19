// Headless frames of scenes built in code around colliders: a strip of `n` items sliding under a
// masked window with a ray cast up through it each frame, as the case strip does; and a wheel of
// `n` sectors standing still while a pointer asks what lies under it.
//
// Goal: a frame costs what moved and what is in sight, so the still wheel costs next to nothing
// and the strip little more for 2,000 items than for 70.

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "../tests/support/temp_dir.h"
#include "discarding_log.h"
#include "engine/builtin_components.h"
#include "engine/headless/headless_services.h"
#include "engine/layout/rect_mask.h"
#include "engine/layout/row_layout.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "platform/physics.h"

namespace lootline {
namespace {

using engine::Node;

class ColliderScene {
public:
    ColliderScene() {
        engine::RegisterEngineComponents(registry_);
        world = std::make_unique<engine::World>(
            registry_, engine::MakeHeadlessServices({dir_.str(), 1}, std::make_unique<DiscardingLog>()));
    }

    Node& Add(const std::string& name, Node* parent, Vec2 size) {
        auto node = std::make_unique<Node>(*world, name);
        node->rect().sizeDelta = size;
        return parent ? parent->AddChild(std::move(node)) : world->AddRoot(std::move(node));
    }

    std::unique_ptr<engine::World> world;

private:
    testing::TempDir dir_;
    engine::Registry registry_;
};

// Items of 200 UI units, 20 apart, in a row that slides left by a tenth of a world unit a frame
// under a window of 1080 x 330; it starts again from its first place before it runs out.
void BM_FrameStripSliding(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    ColliderScene scene;
    Node& window = scene.Add("Sp", nullptr, {1080, 330});
    scene.world->AddComponent<engine::RectMask>(window);
    const float width = items * 220.0f - 20;
    Node& strip = scene.Add("Lenta", &window, {width, 200});
    scene.world->AddComponent<engine::RowLayout>(strip).spacing = 20;
    for (int i = 0; i < items; ++i) {
        Node& item = scene.Add("Item" + std::to_string(i), &strip, {200, 200});
        scene.world->AddComponent<Collider2D>(item).size = {200, 200};
    }
    const Vec2 start{width / 2 - 430, 0};
    strip.rect().anchoredPosition = start;
    scene.world->Awaken();
    Physics& physics = scene.world->platform().physics;
    int frame = 0;
    int hits = 0;
    for (auto _ : state) {
        if (++frame % (items * 2) == 0) strip.rect().anchoredPosition = start;
        strip.Translate({-0.1f, 0});
        hits += physics.Raycast({0, -1}, {0, 1}).has_value();
        scene.world->Frame();
    }
    benchmark::DoNotOptimize(hits);
}

// Sectors as thin boxes around a wheel that does not turn; a trigger pointer above it looks
// under itself every frame, as the roulette's arrow does while the wheel slows.
void BM_FrameStillWheel(benchmark::State& state) {
    const int sectors = static_cast<int>(state.range(0));
    ColliderScene scene;
    Node& wheel = scene.Add("Wheel", nullptr, {800, 800});
    for (int i = 0; i < sectors; ++i) {
        Node& sector = scene.Add("Sector" + std::to_string(i), &wheel, {0, 0});
        sector.rect().rotation = 360.0f * i / sectors;
        auto& collider = scene.world->AddComponent<Collider2D>(sector);
        collider.size = {20, 60};
        collider.offset = {0, 360};
    }
    Node& pointer = scene.Add("Pointer", nullptr, {72, 84});
    pointer.rect().anchoredPosition = {0, 360};
    auto& arrow = scene.world->AddComponent<Collider2D>(pointer);
    arrow.size = {4, 22};
    arrow.isTrigger = arrow.dynamic = true;
    arrow.layer = 2;
    scene.world->Awaken();
    Physics& physics = scene.world->platform().physics;
    int found = 0;
    for (auto _ : state) {
        found += physics.OverlapPoint(pointer.worldPosition()) != nullptr;
        scene.world->Frame();
    }
    benchmark::DoNotOptimize(found);
}

BENCHMARK(BM_FrameStripSliding)->Arg(70)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStillWheel)->Arg(37)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lootline
