// Frame time of a race-sized scene at 1280 x 720: five craft, 200 pieces of
// scenery, water, sky and a full HUD, drawn by whatever OpenGL the machine
// offers (the software renderer, llvmpipe, on a machine without a GPU).
// Run with SDL_VIDEODRIVER=offscreen where there is no display; the GL
// renderer string is the benchmark's label; WR_BENCH_SCREENSHOT=FILE.png saves
// the last frame.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "BusiestLevel.h"
#include "app/GameSetup.h"
#include "app/RaceOptions.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/TextDrawer.h"
#include "engine/render/Water.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
// Without the valgrind header both macros expand to nothing, argument included, so the lines that
// use them shrink to a lone semicolon and the benchmark builds the same way.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {
using namespace engine;

// CPU seconds of every thread of the process: llvmpipe rasterises on threads
// of its own, so this is the work a frame costs whatever the machine's load.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Whole seconds and the nanoseconds beyond them are joined: 2 s and 500,000,000 ns give 2.5.
    // Only the difference between two calls is of use, since the count includes everything since
    // the process began.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// WR_BENCH_FRAMES=N times N frames a level instead of 300 (under callgrind,
// where a frame takes seconds).
int FramesToTime() {
    const char* n = std::getenv("WR_BENCH_FRAMES");
    // atoi gives 0 for text that is not a number, so unset, "abc", "0" and "-5" all end at 300.
    // The result is at least 1, which the percentile code of the level benchmark relies on. This
    // runs while the benchmarks are registered, before main, so the variable has to be set in the
    // environment beforehand.
    const int frames = n ? std::atoi(n) : 0;
    return frames > 0 ? frames : 300;
}

// A scene put together in code, with no level loaded. The constructor makes the engine and the
// window renderer, builds the objects and steps once; after that each call of Frame moves, steps
// and draws. If no renderer could be made, the constructor stops early with renderer, camera and
// craft still empty, so callers must check renderer before they call Frame.
class RaceScene {
  public:
    RaceScene() {
        EngineOptions o;
        o.build = "";
        o.headless = false;
        engine = app::CreateGameEngine(o);
        WindowOptions w;
        // Frame draws by its own DrawFrame call. Vsync is off because waiting for the screen would
        // round the measured times up to its refresh interval.
        w.drawEveryFrame = false;
        w.vsync = false;
        std::string error;
        renderer = AddWindowRenderer(*engine, w, error);
        if (!renderer) {
            std::cerr << "render_frame_bench: " << error << "\n";
            return;
        }
        Build();
        engine->Step();
    }

    // Movement goes by calls, not by elapsed time, so a slow machine shows the craft in the same
    // places at the same frame number. Craft 0 gains 0.30 a frame and craft 4 gains 0.38, so after
    // 100 frames the last has drawn 8 further ahead, from 24 to 32.
    void Frame() {
        for (size_t i = 0; i < craft.size(); ++i)
            craft[i]->transform().Translate({0, 0, 0.3f + 0.02f * i});
        Transform& cam = camera->transform();
        // Taken after the craft have moved, so the camera does not trail by a frame. Craft 0 is
        // both the hindmost and the slowest, so from 8 behind it the other four stay ahead of the
        // camera.
        cam.SetPosition(craft[0]->transform().position() + Vector3{0, 3.2f, -8});
        engine->Step();
        renderer->DrawFrame();
        renderer->Finish();
    }

    // The one owning member. The raw pointers below come from this engine and its scene, are not
    // freed here and are of no use without it.
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    std::vector<GameObject*> craft;
    GameObject* camera = nullptr;

  private:
    // Position and angles are local: relative to the parent when there is one, otherwise to the
    // world. The material is named without its folder, so "Red" is looked up as "materials/Red".
    GameObject* Mesh(const std::string& name, MeshShape shape, Vector3 size, const char* material,
                     Vector3 at, GameObject* parent = nullptr, Vector3 euler = {}) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalEulerAngles(euler);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = shape;
        r->size = size;
        r->SetMaterial(engine->resources().Get<Material>(std::string("materials/") + material));
        return o;
    }

    GameObject* Ui(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at,
                   Vector2 size) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // One point serves as both anchors and pivot, so a widget hangs by the same corner of
        // itself as of its parent. With equal anchors sizeDelta is the full size. The lap box at
        // {1, 1} with offset {-24, -20} thus has its right edge 24 inside the parent's right edge
        // and its top 20 below the top; offsets from the right or the top have to be negative to
        // stay on screen.
        rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return o;
    }

    // The text is centred in its rectangle, so a label given the same anchor, offset and size as a
    // panel sits in the middle of it.
    void Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at,
               Vector2 size, const std::string& text, int fontSize, Color c = Color::white()) {
        auto* t = Ui(parent, name, anchor, at, size)->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->color = c;
        t->alignment = TextAnchor::MiddleCenter;
    }

    void Panel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at,
               Vector2 size, Color c, FillMethod fill = FillMethod::None, float amount = 1) {
        auto* i = Ui(parent, name, anchor, at, size)->AddComponent<Image>();
        i->color = c;
        i->fillMethod = fill;
        i->SetFillAmount(amount);
    }

    void Build() {
        Scene& s = engine->scene();
        camera = s.CreateObject("Main Camera");
        camera->transform().SetEulerAngles({12, 0, 0});
        camera->AddComponent<Camera>();
        s.CreateObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({42, -40, 0});
        s.CreateObject("Sky")->AddComponent<Skybox>();
        s.CreateObject("Water")->AddComponent<Water>();

        const char* paints[] = {"Red", "Blue", "Yellow", "Green", "White"};
        // The craft start in a slanting row: x runs -8, -4, 0, 4, 8 while z runs 0, 6, 12, 18, 24.
        // The loop count must not exceed the number of paints.
        for (int i = 0; i < 5; ++i) {
            GameObject* c = Mesh("Craft" + std::to_string(i), MeshShape::Hull, {1.8f, 0.8f, 4.4f},
                                 paints[i], {(i - 2) * 4.0f, 0.25f, i * 6.0f});
            // The parts and the name plate are children of the hull with local positions, so Frame
            // only has to move the hull. Each craft is five meshes and one text.
            Mesh("Deck", MeshShape::Box, {1.3f, 0.12f, 2.4f}, "White", {0, 0.42f, -0.5f}, c);
            Mesh("Screen", MeshShape::Box, {1.1f, 0.5f, 0.04f}, "Glass", {0, 0.7f, 0.5f}, c,
                 {-35, 0, 0});
            Mesh("Rider", MeshShape::Capsule, {0.5f, 1.1f, 0.4f}, "Blue", {0, 1, -0.3f}, c);
            Mesh("Engine", MeshShape::Cylinder, {0.5f, 0.8f, 0.5f}, "DarkGrey", {0, 0.45f, -2.2f},
                 c);
            GameObject* plate = s.CreateObject("Name", c);
            plate->transform().SetLocalPosition({0, 2.2f, 0});
            auto* t = plate->AddComponent<TextMesh>();
            t->text = "Racer " + std::to_string(i + 1);
            t->characterSize = 0.5f;
            t->anchor = TextAnchor::MiddleCenter;
            craft.push_back(c);
        }
        // Scenery along a course: buoy gates, rocks, islands with palms, rings, piers.
        int n = 0;
        // The loop ends on the number of meshes made, not on i. Twelve rounds make 47 (36 buoys
        // and rocks, 9 island parts, 2 rings), so 48 rounds make 188, and the next three add 6, 3
        // and 3 to reach exactly 200. The last i is 50, at z = 470. Every Mesh call added here
        // needs its share in n, or the scene grows past its stated size.
        for (int i = 0; n < 200; ++i) {
            float z = 20.0f + i * 9.0f, side = (i % 2 ? 1.0f : -1.0f);
            Mesh("Buoy", MeshShape::Cylinder, {0.8f, 1.2f, 0.8f}, "Orange", {-9, 0.4f, z});
            Mesh("Buoy", MeshShape::Cylinder, {0.8f, 1.2f, 0.8f}, "Orange", {9, 0.4f, z});
            // Rocks change sides with each round, and i % 7 spreads them from 25 to 43 off the
            // centre line. For i = 9 that is x = 25 + 2 * 3 = 31, turned by 333 degrees.
            Mesh("Rock", MeshShape::Box, {3, 2.5f, 2.2f}, "Rock",
                 {side * (25 + i % 7 * 3), 0.5f, z}, nullptr, {0, i * 37.0f, 0});
            n += 3;
            if (i % 4 == 0) {
                // i is even here, so side is -1 and the islands all stand at x = 45, across from
                // that round's rock.
                GameObject* island = Mesh("Island", MeshShape::Sphere, {24, 7, 18}, "Sand",
                                          {-side * 45, -2.5f, z + 10});
                Mesh("Trunk", MeshShape::Cylinder, {0.5f, 6, 0.5f}, "Wood", {2, 5, 0}, island,
                     {0, 0, -8});
                Mesh("Crown", MeshShape::Sphere, {4, 1.2f, 4}, "Leaves", {2.4f, 8.2f, 0}, island);
                n += 3;
            }
            // These rounds have an odd i (3, 9, 15 and so on), so a ring never shares a round with
            // an island. The first stands at z = 47.
            if (i % 6 == 3) {
                Mesh("Ring", MeshShape::Torus, {7, 0.6f, 7}, "Yellow", {0, 3, z}, nullptr,
                     {90, 0, 0});
                ++n;
            }
        }
        BuildHud(s);
    }

    // A fixed picture of a race HUD: nothing updates these values between frames. Texts in Latin
    // and Chinese, several font sizes and both radial and horizontal fills are included, so the
    // drawn frame covers each of them.
    void BuildHud(Scene& s) {
        GameObject* hud = s.CreateObject("HudCanvas");
        hud->AddComponent<RectTransform>();
        hud->AddComponent<Canvas>();
        const Vector2 tl{0, 1}, tr{1, 1}, bl{0, 0}, br{1, 0}, mid{0.5f, 0.5f}, top{0.5f, 1};
        Panel(hud, "PositionBox", tl, {24, -20}, {320, 70}, {0, 0, 0, 0.35f});
        Label(hud, "Position", tl, {24, -20}, {320, 70}, "位置 1/5", 44, {1, 0.85f, 0.2f, 1});
        Panel(hud, "LapBox", tr, {-24, -20}, {260, 70}, {0, 0, 0, 0.35f});
        Label(hud, "Lap", tr, {-24, -20}, {260, 70}, "Lap 2/3", 40);
        Label(hud, "Time", top, {0, -20}, {300, 60}, "01:23:45", 40);
        Label(hud, "Best", top, {0, -75}, {300, 40}, "Best 01:20:02", 24, {0.8f, 0.9f, 1, 1});
        Panel(hud, "Speed", br, {-30, 30}, {180, 180}, {0.1f, 0.8f, 1, 0.85f},
              FillMethod::Radial360, 0.62f);
        Label(hud, "SpeedValue", br, {-30, 30}, {180, 180}, "87\nkm/h", 30);
        Panel(hud, "NitroBack", br, {-230, 30}, {200, 24}, {0, 0, 0, 0.4f});
        Panel(hud, "Nitro", br, {-230, 30}, {200, 24}, {1, 0.4f, 0.1f, 1}, FillMethod::Horizontal,
              0.7f);
        Panel(hud, "Map", bl, {24, 120}, {200, 200}, {0, 0.1f, 0.2f, 0.5f});
        // The dots run from {60, 150} to {180, 250}, inside the map panel, which spans 24 to 224
        // across and 120 to 320 up.
        for (int i = 0; i < 5; ++i)
            Panel(hud, "Dot", bl, {60.0f + i * 30, 150.0f + i * 25}, {12, 12}, {1, 1, 0, 1});
        // The first element is spelled as a pair so that the list's type can be deduced; the other
        // two convert to it. Buttons 160 wide set 180 apart leave gaps of 20.
        for (auto [name, x] :
             {std::pair{"Gas", -240.0f}, {"Brake", -420.0f}, {"Handbrake", -600.0f}}) {
            Panel(hud, name, br, {x, 230}, {160, 90}, {1, 1, 1, 0.25f});
            Label(hud, std::string(name) + "Label", br, {x, 230}, {160, 90}, name, 26);
        }
        Panel(hud, "Pause", tr, {-300, -20}, {70, 70}, {1, 1, 1, 0.3f});
        Label(hud, "Countdown", mid, {0, 100}, {600, 200}, "去!", 130);
        Label(hud, "Menu", bl, {24, 24}, {220, 64}, "主菜单", 28);
    }
};

// Built on first use and kept until the process ends. The library may call the benchmark function
// several times while it looks for an iteration count, and those calls share this scene, with the
// craft going on from where they were.
RaceScene* scene = nullptr;

void BM_RaceFrame1280x720(benchmark::State& state) {
    if (!scene) scene = new RaceScene;
    if (!scene->renderer) {
        state.SkipWithError("no OpenGL context (set SDL_VIDEODRIVER=offscreen without a display)");
        return;
    }
    for (int i = 0; i < 10; ++i) scene->Frame();  // glyphs, meshes and textures are made once
    for (auto _ : state) scene->Frame();
    state.SetLabel(scene->renderer->description());
    // WR_BENCH_SCREENSHOT=FILE.png keeps a picture of what was measured.
    if (const char* shot = std::getenv("WR_BENCH_SCREENSHOT")) {
        std::string error;
        if (!scene->renderer->Screenshot(shot, error)) std::cerr << error << "\n";
    }
    // kIsRate divides the count by the measured time: 300 iterations in 3 s show as 100.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = scene->renderer->drawCalls();
}
// Real time is chosen because the rasteriser's threads do work that the main thread's CPU time
// would leave out.
BENCHMARK(BM_RaceFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The real courses: a level's five-racer race mid-race, with the level's own
// chase camera, water, shore, traffic and race HUD, one frame step and one
// drawn frame per iteration, for each of the twelve levels (the busiest,
// BusiestLevel.h, is the one with a target: 60 fps). Median and 99th
// percentile frame times are counters, and the meshes the scene holds.
void BM_LevelRaceFrame1280x720(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-render-bench", error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::EngineOptions o;
    o.headless = false;
    // The directory object is declared before the engine, so it is destroyed after it and outlasts
    // the engine that was given its path.
    o.dataDir = data->path();
    auto engine = app::CreateGameEngine(o);
    WindowOptions w;
    w.drawEveryFrame = false;
    w.vsync = false;
    Renderer* renderer = AddWindowRenderer(*engine, w, error);
    if (!renderer) {
        state.SkipWithError("no OpenGL context (set SDL_VIDEODRIVER=offscreen without a display)");
        return;
    }
    app::RaceOptions race;
    race.level = std::to_string(level);
    app::RaceSession session{race};
    std::ostringstream log;
    if (!session.Prepare(*engine, log)) {
        state.SkipWithError("the level did not load as a race");
        return;
    }
    // A fixed step makes the race advance equally however long a frame takes. The loop below needs
    // about 1200 steps to reach 20 s, and leaves early if AfterFrame reports that the race is
    // over.
    constexpr float kFrame = 1.0f / 60.0f;
    // Past GO and under way, without drawing.
    while (engine->time().time() < 20)
        if (engine->Step(kFrame), !session.AfterFrame(*engine, log)) break;
    for (int i = 0; i < 10; ++i) {  // glyphs, meshes and textures are made once
        engine->Step(kFrame);
        renderer->DrawFrame();
        renderer->Finish();
    }
    std::vector<double> ms;
    // Under valgrind --tool=callgrind the dump holds exactly the timed frames,
    // all threads: instructions per frame that no machine load changes.
    CALLGRIND_ZERO_STATS;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine->Step(kFrame);
        // The result is not used here: the iteration count alone decides the length, so ms gets
        // one entry for each iteration.
        session.AfterFrame(*engine, log);
        renderer->DrawFrame();
        renderer->Finish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The library expects seconds; the milliseconds are kept separately for the percentiles,
        // which it does not work out from single iterations.
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
    }
    // Read straight after the loop, so that the dump, the screenshot and the sorting are not
    // counted.
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    CALLGRIND_DUMP_STATS_AT("timed frames");
    state.SetLabel(engine->scene().name() + (level == benchlevels::kBusiestLevel ? " (busiest) " : " ") +
                   renderer->description());
    if (const char* shot = std::getenv("WR_BENCH_SCREENSHOT")) {
        // The scene's name is added to the given file name so that levels do not overwrite each
        // other's picture: out.png becomes out.png.NAME.png.
        if (!renderer->Screenshot(std::string(shot) + "." + engine->scene().name() + ".png", error))
            std::cerr << error << "\n";
    }
    std::sort(ms.begin(), ms.end());
    // Needs ms sorted and not empty. With 300 frames the median is entry 150 and the 99th
    // percentile entry 297, leaving two slower frames above it; the min keeps q = 1 on the last
    // entry.
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A mean over the timed frames, summed over threads, so it can exceed the frame time: four
    // threads busy for 5 ms each make 20 ms.
    state.counters["cpu_ms"] = cpuSeconds * 1000 / static_cast<double>(ms.size());
    state.counters["draw_calls"] = renderer->drawCalls();
    state.counters["meshes"] =
        static_cast<double>(engine->scene().FindObjectsOfType<MeshRenderer>(true).size());
}
// One run for each level number. The fixed iteration count also spares trial runs, each of which
// would load the level and drive 20 s of race again.
BENCHMARK(BM_LevelRaceFrame1280x720)->DenseRange(1, 12)->Unit(benchmark::kMillisecond)
    ->Iterations(FramesToTime())->UseManualTime();

// The main menu's first frame in Chinese, from a fresh renderer: the scene
// load (which counts separately, as load_ms, and makes the scene's glyphs)
// and then the one frame timed, with the glyphs it still had to make.
void BM_FirstChineseMenuFrame(benchmark::State& state) {
    double loadMs = 0;
    size_t madeInFrame = 0;
    // Everything is made anew in each iteration, since an engine has only one first frame; a kept
    // renderer would already hold its glyphs.
    for (auto _ : state) {
        EngineOptions o;
        o.headless = false;
        auto engine = app::CreateGameEngine(o);
        WindowOptions w;
        w.drawEveryFrame = false;
        w.vsync = false;
        std::string error;
        Renderer* renderer = AddWindowRenderer(*engine, w, error);
        if (!renderer) {
            state.SkipWithError(
                "no OpenGL context (set SDL_VIDEODRIVER=offscreen without a display)");
            return;
        }
        // Stored before the load, because the load already makes glyphs and has to make them for
        // this language.
        engine->store().SetInt("LanguageSet", 1);
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        engine->LoadScene("Menu");
        // Applies the load at once, so its cost falls before the loaded time stamp and not into
        // the timed step.
        engine->ApplyPendingSceneLoad();
        const auto loaded = Clock::now();
        // Counts as 0 while there is no text drawer yet; if the frame then creates one, all of its
        // glyphs count as made in the frame.
        const size_t glyphs = renderer->text() ? renderer->text()->atlas().size() : 0;
        engine->Step();
        renderer->DrawFrame();
        renderer->Finish();
        const auto drawn = Clock::now();
        // Only the step and the drawing are reported as the iteration's time; the load goes into
        // loadMs, and making the engine and window is in neither.
        state.SetIterationTime(std::chrono::duration<double>(drawn - loaded).count());
        loadMs += std::chrono::duration<double, std::milli>(loaded - start).count();
        if (renderer->text()) madeInFrame += renderer->text()->atlas().size() - glyphs;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["glyphs_made_in_frame"] = static_cast<double>(madeInFrame) / n;
}
BENCHMARK(BM_FirstChineseMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

// Supplies main. --benchmark_filter takes a pattern, and a level's number follows the name after a
// slash, so BM_LevelRaceFrame1280x720/7/ runs level 7 alone.
BENCHMARK_MAIN();
