/*
 * Measures what a whole window frame costs on a scene built in code, first with the fixed panels
 * alone and then with 1,000 cloned buttons in a scrolling grid added. FrameBench builds the nodes,
 * wakes the world once and then advances it through Frame, which moves the pointer, scrolls the
 * list if there is one and hands the world to the window host. RunFrames drives it through untimed
 * warm-up frames before the timed loop. It then reports the median frame time, the text builds
 * since the warm-up and the size of the hit list left by the last frame.
 */
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/temp_dir.h"
#include "engine/builtin_components.h"
#include "engine/headless/headless_services.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/rect_mask.h"
#include "engine/layout/scroll_rect.h"
#include "engine/registry.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/world.h"

namespace lootline {
namespace {

using engine::Node;

// A scene built in code in an offscreen 540x960 window with the software renderer: 300 objects,
// 100 of them labels, and optionally a scroll view holding `items` cloned item buttons in a
// three-column grid.
class FrameBench {
public:
    explicit FrameBench(int items) {
        // Set before the SDL services are made, because SDL reads the variable when it initialises
        // audio; the dummy driver lets the benchmark run without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::RegisterEngineComponents(registry_);
        engine::SdlServices sdl = engine::MakeSdlServices(engine::MakeHeadlessServices({dir_.str(), 1}),
                                                          {{.offscreen = true}, dir_.str(), false, false});
        renderer = sdl.renderer;
        // Just the services member is moved from, so sdl.audio can still be read on the next line.
        world = std::make_unique<engine::World>(registry_, std::move(sdl.services));
        host = std::make_unique<engine::WindowHost>(*renderer, *sdl.audio, dir_.str(), false);
        Node& canvas = Add("Canvas", nullptr, {0, 0}, {0, 0}, true);
        BuildPanels(canvas);
        if (items > 0) BuildList(canvas, items);
        // Comes after the panels and the list are built, so every node and clone is in place when
        // the world wakes.
        world->Awaken();
    }

    // One frame as the window runs it, with the pointer moving over the scene (hit-testing).
    void Frame(int i) {
        // The x coordinate runs from -200 to 199 and wraps every 400 frames, while y stays put.
        const Vec2 pointer{static_cast<float>(i % 400) - 200, 300};
        // The frame passed here is the one held from before this call's host->Frame, so the
        // pointer is tested against the previous layout.
        renderer->input().Move(*world, renderer->frame(), pointer);
        // The direction flips every 200 frames: frames 0 to 199 ask for +40 each, 8000 units in
        // all, and frames 200 to 399 ask for the same way back.
        if (scroll_) scroll_->ScrollBy({0, (i / 200) % 2 == 0 ? 40.0f : -40.0f});
        host->Frame(*world);
    }

    engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WindowHost> host;

private:
    // A null parent makes the node a root of the world. With `stretch` the anchors span the whole
    // parent, and callers then pass a zero size.
    Node& Add(const std::string& name, Node* parent, Vec2 position, Vec2 size, bool stretch = false) {
        auto node = std::make_unique<Node>(*world, name);
        if (stretch) node->rect().anchorMin = {0, 0}, node->rect().anchorMax = {1, 1};
        node->rect().anchoredPosition = position;
        node->rect().sizeDelta = size;
        return parent ? parent->AddChild(std::move(node)) : world->AddRoot(std::move(node));
    }
    Image& AddImage(Node& node, Color color) {
        auto& image = world->AddComponent<Image>(node);
        image.color = color;
        return image;
    }
    Text& AddText(Node& node, std::string text, int size) {
        auto& label = world->AddComponent<Text>(node);
        label.text = std::move(text);
        label.fontSize = size;
        label.color = {1, 1, 1, 1};
        return label;
    }

    // 20 panels of 5 rows: each row an image with a label on it and a second image; 300 objects.
    void BuildPanels(Node& canvas) {
        for (int p = 0; p < 20; ++p) {
            // Four columns by five rows, with integer division picking the row: panel 7 is in
            // column 3, row 1, at (390, -380). The steps of 260 and 380 leave gaps of 10 around
            // panels of 250 x 370.
            Node& panel = Add("Panel" + std::to_string(p), &canvas,
                              {(p % 4) * 260.0f - 390, (p / 4) * 380.0f - 760}, {250, 370});
            AddImage(panel, {0.2f, 0.2f, 0.3f, 1});
            for (int r = 0; r < 5; ++r) {
                Node& row = Add("Row" + std::to_string(r), &panel, {0, 140 - r * 70.0f}, {230, 60});
                AddImage(row, {0.3f, 0.3f, 0.5f, 1});
                Node& label = Add("Label", &row, {0, 0}, {0, 0}, true);
                // Numbers run from 0 to 99 across the panels, so no two labels share a text.
                AddText(label, "Строка " + std::to_string(p * 5 + r), 28);
            }
            // 20 panels x (1 + 5 x 2) = 220 objects so far; 4 more images each make 300.
            for (int k = 0; k < 4; ++k)
                AddImage(Add("Badge" + std::to_string(k), &panel, {-90 + k * 60.0f, -170}, {40, 20}),
                         {1, 0.8f, 0.2f, 1});
        }
    }

    void BuildList(Node& canvas, int items) {
        Node& list = Add("List", &canvas, {0, 0}, {960, 1200});
        AddImage(list, {0.1f, 0.1f, 0.1f, 1});
        Node& viewport = Add("Viewport", &list, {0, 0}, {0, 0}, true);
        world->AddComponent<engine::RectMask>(viewport);
        // Rounds up to whole rows of 230, a cell of 210 plus its spacing of 20: 1,000 items give
        // 1002 / 3 = 334 rows and a height of 76820. Change it together with the grid's cell size
        // and spacing.
        Node& content = Add("Content", &viewport, {0, 0}, {0, 230.0f * ((items + 2) / 3)});
        // Anchors and pivot sit at the top edge, so the content's height extends downwards from
        // the top of the viewport.
        content.rect().anchorMin = {0, 1};
        content.rect().anchorMax = {1, 1};
        content.rect().pivot = {0.5f, 1};
        auto& grid = world->AddComponent<engine::GridLayout>(content);
        // Three cells and two gaps take 920 of the list's 960 units; a fourth column would need
        // 1230.
        grid.cellSize = {300, 210};
        grid.spacing = {10, 20};
        grid.childAlignment = TextAlign::UpperCenter;
        scroll_ = &world->AddComponent<engine::ScrollRect>(list);
        scroll_->content = content.ref();
        scroll_->viewport = viewport.ref();

        // Made by hand, since Add with no parent would put the template into the scene as a root.
        auto prefab = std::make_unique<Node>(*world, "ItemButton");
        Node& templ = *prefab;
        AddImage(templ, {0.25f, 0.35f, 0.8f, 1});
        world->AddComponent<Button>(templ);
        auto picture = std::make_unique<Node>(*world, "Picture");
        picture->rect().sizeDelta = {150, 150};
        picture->rect().anchoredPosition = {0, 20};
        Node& pic = templ.AddChild(std::move(picture));
        AddImage(pic, {0.9f, 0.5f, 0.2f, 1});
        auto price = std::make_unique<Node>(*world, "Price");
        price->rect().anchoredPosition = {0, -80};
        price->rect().sizeDelta = {280, 40};
        Node& priceNode = templ.AddChild(std::move(price));
        AddText(priceNode, "1250 p", 30);
        world->AddPrefab(std::move(prefab));
        const Node& original = *world->FindPrefab("ItemButton");
        for (int i = 0; i < items; ++i) {
            Node& clone = world->Instantiate(original, content);
            // Each clone gets its own price, from "100 p" upwards, in place of the template's
            // text.
            clone.Find("Price")->GetComponent<Text>()->text = std::to_string(100 + i) + " p";
        }
    }

    testing::TempDir dir_;
    engine::Registry registry_;
    // Stays null when no list is built, which Frame checks before scrolling.
    engine::ScrollRect* scroll_ = nullptr;
};

void RunFrames(benchmark::State& state, int items) {
    FrameBench bench(items);
    // Warm-up: every label drawn once, and the list scrolled through both ways.
    for (int i = 0; i < 800; ++i) bench.Frame(i);
    // Read after the warm-up, so the counter leaves out the first build of the labels.
    const long builtBefore = bench.renderer->textBuilds();
    std::vector<double> frames;
    // Restarting at 0 causes no jump: 800 warm-up frames are two full 400-frame cycles of pointer
    // and scroll.
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench.Frame(i++);
        // The clock is read before push_back runs, so growth of the vector stays out of the
        // sample.
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Places just the middle element, index 300 of 600, without a full sort; the vector must not
    // be empty.
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["text_rebuilds"] = static_cast<double>(bench.renderer->textBuilds() - builtBefore);
    state.counters["hit_targets"] = static_cast<double>(bench.renderer->frame().hits.size());
}

void BM_Frame300Objects100Labels(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame1000ItemButtonsInScrollingGrid(benchmark::State& state) { RunFrames(state, 1000); }

// The fixed count gives the median 600 samples and covers three scroll legs of 200 frames.
BENCHMARK(BM_Frame300Objects100Labels)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_Frame1000ItemButtonsInScrollingGrid)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace lootline
