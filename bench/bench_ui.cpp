// A 50-element HUD: the interface's cost in one 60 fps frame (layout, change checks and the
// draw list), unchanged and with one bar and one counter changing every frame.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <string>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace gw;

namespace {
// Builds one fixed HUD in a fresh engine, runs a single engine frame over it, then times repeated
// calls of the canvas's BuildDrawList, so the rest of the engine's frame stays out of the figures.
// The two benchmarks share the layout and differ in whether a fill and a text are altered before
// each call. Hud carries plain pointers to what they touch and frees nothing.
struct Hud {
    Canvas* canvas;
    Image* bar;
    Text* counter;
};

Hud BuildHud() {
    Hud h{};
    h.canvas = UiFactory::MakeCanvas("HUD");
    Transform* root = &h.canvas->transform();
    for (int i = 0; i < 12; ++i) {
        // Steps of 90 for a width of 80 leave gaps of 10; the last button sits at x = 20 + 11 * 90
        // = 1010.
        auto pos = Vector2(20.0f + static_cast<float>(i) * 90.0f, -20.0f);
        UiFactory::MakeButton(root, fmt::format("Button{0}", i), fmt::format("B{0}", i), UiAnchors::TopLeft(pos), {80, 50});
    }
    for (int i = 0; i < 10; ++i)
        UiFactory::Label(root, fmt::format("Label{0}", i), fmt::format("Label {0}", i), 18,
                         UiAnchors::BottomLeft({20.0f, 20.0f + static_cast<float>(i) * 30.0f}), {200, 26});
    // Each pass overwrites h.bar, so the bar that later changes is the last, Bar5, at y = -100 - 5
    // * 20 = -200.
    for (int i = 0; i < 6; ++i)
        h.bar = UiFactory::Bar(root, fmt::format("Bar{0}", i), UiAnchors::Top({0.0f, -100.0f - static_cast<float>(i) * 20.0f}),
                               {300, 14}, Color::Black(), Color::Green(), 0.5f);
    h.counter = UiFactory::Label(root, "Gold", "0", 24, UiAnchors::TopRight({-20, -20}), {200, 30});
    return h;
}
}  // namespace

static void BM_HudFrameUnchanged(benchmark::State& state) {
    RunContext run;
    VirtualClock clock;
    Engine engine(clock);
    Hud h = BuildHud();
    clock.Advance(1.0 / 60);
    // Run before the loop, so the work of this first frame is not timed.
    engine.Frame();
    for (auto _ : state) {
        h.canvas->BuildDrawList();
    }
    state.counters["elements"] = static_cast<double>(h.canvas->transform().childCount());
}
BENCHMARK(BM_HudFrameUnchanged)->Unit(benchmark::kMicrosecond);

static void BM_HudFrameBarAndCounterChanging(benchmark::State& state) {
    RunContext run;
    VirtualClock clock;
    Engine engine(clock);
    Hud h = BuildHud();
    clock.Advance(1.0 / 60);
    engine.Frame();
    int i = 0;
    for (auto _ : state) {
        ++i;
        // Both values differ from the previous pass every time, even on wrapping: i = 250 gives
        // 0.50 and "250", i = 1000 gives 0 and "0". The fill never reaches 1.
        h.bar->fillAmount = static_cast<float>(i % 100) / 100.0f;
        h.counter->text = std::to_string(i % 1000);
        h.canvas->BuildDrawList();
    }
}
BENCHMARK(BM_HudFrameBarAndCounterChanging)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
