// gullwake: parses the command line, picks the backend and runs the game loop.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>
#include <fmt/format.h>

#include "Options.h"
#include "Replays.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/IdleWork.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/replay/Replay.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/OfflineAds.h"
#include "engine/storage/Storage.h"
#include "game/GameSetup.h"
#include "game/ads/AdsContent.h"
#include "game/art/SpriteArt.h"
#include "game/debug/DebugTools.h"
#include "game/debug/ReplayState.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/core/PlayerData.h"
#include "game/ui/ReplaysSwitch.h"
#ifdef GW_HAS_WINDOW
#include <cstdlib>
#include <cstring>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlPads.h"
#include "engine/backend/sdl/SdlWindow.h"
#endif

using namespace gw;

namespace {

// --fresh keeps the old store beside the new one rather than deleting the player's progress.
// False when the old store cannot be moved: the run would otherwise play on it.
bool SetOldStoreAside(const std::string& db, std::string& error, const char* option) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(db, ec)) return true;
    std::string aside = db + ".old-" + StoreFileStamp();
    fs::rename(db, aside, ec);
    if (ec) {
        error = std::string(option) + " cannot set the old store " + db + " aside: " + ec.message();
        return false;
    }
    for (const char* s : {"-wal", "-shm"})
        if (fs::exists(db + s, ec)) fs::rename(db + s, aside + s, ec);
    Log::Info("Started fresh; the previous store is kept as {0}", aside);
    return true;
}

// The folder of the store and the analytics: --data-dir, else the default; empty when the
// machine gives no home folder (the run then keeps its progress in memory).
std::string DataDir(const Options& o) { return o.dataDir.empty() ? DefaultDataDir() : o.dataDir; }

bool OpenStore(const Options& o, std::string& error) {
    std::string dir = DataDir(o);
    if (dir.empty()) {
        Log::Error("No home folder is known (HOME and the password database are empty); progress of this run is kept in memory only");
        Storage::Set(std::make_unique<FallbackStore>(nullptr));
        return true;
    }
    std::string db = dir + "/player.db";
    if ((o.fresh || !o.replay.empty()) && !SetOldStoreAside(db, error, o.fresh ? "--fresh" : "--replay")) return false;
    std::string aside;
    auto sqlite = SqliteStore::Open(db, &aside, &error);
    if (!sqlite) {
        Log::Error("Stored data cannot be opened ({0}); progress of this run is kept in memory only", error);
    }
    error.clear();
    Storage::Set(std::make_unique<FallbackStore>(std::move(sqlite)));
    return true;
}

// Analytics stay on the machine: one JSON line per report in analytics.jsonl beside the store.
void OpenAnalytics(const Options& o) {
    std::string dir = DataDir(o);
    if (dir.empty()) return;
    Analytics::SetService(std::make_unique<JsonlAnalytics>(dir + "/analytics.jsonl", AdsContent::Get().analyticsRotateBytes));
}

// The offline advertising provider: --ads (else GULLWAKE_ADS) makes loads or shows fail.
void SetUpAdvertising(const Options& o) {
    OfflineAdsService* offline = OfflineAds();
    if (offline && !o.ads.empty()) ParseOfflineAdsMode(o.ads, offline->settings().mode);
}

// A replay plays on the store it recorded: in --data-dir (whose old store is kept beside it),
// else in memory, so the player's own progress is never touched by someone else's session.
bool OpenReplayStore(const Options& o, const nlohmann::json& recorded, std::string& error) {
    if (o.dataDir.empty()) Storage::Set(std::make_unique<MemoryStore>());
    else if (!OpenStore(o, error)) return false;
    return ReplayState::RestoreStore(recorded, error);
}

// The session's recording, from the frame its first scene is built: --record FILE, or in the
// window one of the sessions kept beside the store (unless the player switched that off).
struct Recording {
    ReplayRecorder recorder;
    std::string keptPath;        // the kept session's file, empty for --record
    EventToken switchToken = 0;
    ~Recording() { PlayerData::onValueChanged().Unsubscribe(switchToken); }
    bool Start(int argc, char** argv, const Options& o, ScriptRunner* script, bool window, std::string& error) {
        std::string path = o.record;
        uint64_t limit = 0;
        if (path.empty()) {
            if (!window || !o.replay.empty() || !ReplaysSwitch::KeepReplays()) return true;
            std::string why;
            path = NewKeptSessionPath(o.dataDir.empty() ? DefaultDataDir() : o.dataDir, why);
            if (path.empty()) {
                Log::Warning("This session is not kept for replay: {0}", why);
                return true;
            }
            limit = kKeptSessionBytes;
        }
        nlohmann::json header = RecordingHeader(argc, argv, o, script, window);
        if (!recorder.Open(path, header, error, limit)) {
            if (!o.record.empty()) return false;
            Log::Warning("This session is not kept for replay: {0}", error);
            error.clear();
            return true;
        }
        recorder.SetState(ReplayState::Fields);
        if (script) {
            script->onCommand = [this](int line) { recorder.NoteScriptLine(line); };
            script->onLine = [this](const std::string& text) { recorder.NoteScriptText(text); };
        }
        Log::Info("Recording the session to {0}", path);
        if (o.record.empty()) {
            // Switched off in the settings: this session is no longer kept.
            keptPath = path;
            switchToken = PlayerData::onValueChanged().Subscribe([this](const std::string& key) {
                if (key != ReplaysSwitch::kKey || ReplaysSwitch::KeepReplays() || !recorder.recording()) return;
                recorder.Close();
                std::error_code ec;
                std::filesystem::remove(keptPath, ec);
                Log::Info("Replays switched off: this session is not kept");
            });
        }
        return true;
    }
};

// Playing a recording back: the frames it holds, checked as they go.
struct Playback {
    ReplayPlayer player;
    std::string file;
    std::string mismatch;   // the first difference from the recording, once found
    bool Failed(const std::optional<std::string>& m) {
        if (!m) return false;
        mismatch = *m;
        return true;
    }
    // The lines that came in for the recording's script (from a pipe) before the coming frame.
    void FeedScript(ScriptRunner& script) {
        if (fedBefore == player.framesPlayed()) return;   // once for each frame (and once after the last)
        fedBefore = player.framesPlayed();
        for (const std::string& text : player.UpcomingScriptText()) script.AddLine(text);
    }
    int64_t fedBefore = -1;
    // Runs the script lines the recording ran after its last frame; false on a difference.
    bool Finish(ScriptRunner* script) {
        if (script && player.HasTrailingLines()) {
            script->BeforeFrame();
            if (Failed(player.CheckTrailing())) return false;
        }
        return true;
    }
    // The closing words: stderr, so that standard output stays the script's own lines.
    int Report() {
        player.Release();
        if (!mismatch.empty()) {
            std::fprintf(stderr, "gullwake: the replay of %s went another way: %s\n", file.c_str(), mismatch.c_str());
            return 1;
        }
        std::string note = player.EndNote();
        std::fprintf(stderr, "gullwake: replay of %s: %lld of %lld frames played, the state matched in %lld seconds checked%s%s\n",
                     file.c_str(), static_cast<long long>(player.framesPlayed()), static_cast<long long>(player.framesRecorded()),
                     static_cast<long long>(player.secondsChecked()), note.empty() ? "" : "; ",
                     note.empty() ? "" : (note + ", played to its last whole frame").c_str());
        return 0;
    }
};

// Reads the script of --script whole ('-': follows standard input); false with a one-line error for a
// directory, a file that cannot be opened or a read that fails part-way.
bool LoadScript(const std::string& path, ScriptRunner& script, std::string& error) {
    if (path == "-") {
        // Each line runs as it arrives, and what the script prints leaves at once, so another
        // program can drive the game through the pipe.
        script.Follow(0);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        return true;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script '" + path + "': it is a directory";
        return false;
    }
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script '" + path + "': " + (errno ? std::strerror(errno) : "cannot open it");
        return false;
    }
    script.Load(in);
    if (in.bad()) {
        error = "cannot read script '" + path + "': the read failed";
        return false;
    }
    return true;
}

// --click X,Y: a mouse click at a window pixel (from the top-left, as in a screenshot), the
// first at frame 10 and each further one 10 frames later, through the same input path as a
// real mouse.
void QueueDebugClicks(const Options& o, int64_t frame) {
    for (size_t i = 0; i < o.clicks.size(); ++i) {
        int64_t at = 10 + 10 * static_cast<int64_t>(i);
        Vector2 p(o.clicks[i].first, static_cast<float>(Screen::height()) - o.clicks[i].second);
        if (frame == at) Input::QueuePointer({PointerEvent::Type::Down, 0, p});
        if (frame == at + 1) Input::QueuePointer({PointerEvent::Type::Up, 0, p});
    }
}

// Taken while the program is loaded, before main: the start of the process as the game sees it.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart).count();
}

// Peak resident memory of the process so far, in megabytes (0 where /proc is missing).
double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

struct FrameTimer {
    double total = 0, worst = 0;
    int64_t frames = 0;
    std::vector<float> times;  // every frame's time, for the median and the 99th percentile
    double firstFrameMs = 0;   // process start to the end of the first frame (drawn, in the window)
    double sceneBuildMs = 0;   // building the starting scene
    void Add(double ms) {
        total += ms;
        if (ms > worst) worst = ms;
        times.push_back(static_cast<float>(ms));
        if (frames == 0) firstFrameMs = MsSinceStart();
        ++frames;
    }
};

// Builds the starting scene and notes how long it took.
void LoadFirstScene(const Options& opt, FrameTimer& timer) {
    auto t0 = std::chrono::steady_clock::now();
    SceneManager::LoadNow(opt.scene);
    timer.sceneBuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool ShouldStop(const Options& opt, const FrameTimer& timer) {
    if (opt.frames && timer.frames >= *opt.frames) return true;
    // Real seconds, so a run that is paused still ends.
    if (opt.seconds && Time::realtimeSinceStartupD() >= *opt.seconds - 1e-9) return true;
    return false;
}

void PrintReport(const Options& opt, const FrameTimer& timer) {
    if (!opt.report) return;
    double mean = timer.frames ? timer.total / static_cast<double>(timer.frames) : 0.0;
    // Median, 99th percentile and longest frame past the first 30 (shader builds and first
    // uploads), as the bare GL anchors measure theirs.
    const size_t warmUp = timer.times.size() > 60 ? 30 : 0;
    std::vector<float> sorted(timer.times.begin() + static_cast<std::ptrdiff_t>(warmUp), timer.times.end());
    std::sort(sorted.begin(), sorted.end());
    auto rank = [&](double q) {   // nearest rank
        if (sorted.empty()) return 0.0;
        size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
        return static_cast<double>(sorted[std::clamp<size_t>(i, 1, sorted.size()) - 1]);
    };
    const auto& drawn = RenderStats::Get();   // the last drawn frame (0 headless)
    std::printf("{\"frames\":%lld,\"mean_ms\":%.4f,\"median_ms\":%.4f,\"p99_ms\":%.4f,\"max_ms\":%.4f,\"worst_ms\":%.4f,"
                "\"first_frame_ms\":%.1f,\"scene_build_ms\":%.1f,\"peak_rss_mb\":%.1f,\"draw_calls\":%d,\"triangles\":%d,"
                "\"instanced_draws\":%d,\"program_changes\":%d,\"vertex_array_binds\":%d,\"texture_binds\":%d,"
                "\"uniform_calls\":%d,%s}\n",
                static_cast<long long>(timer.frames), mean, rank(0.5), rank(0.99), rank(1.0), timer.worst, timer.firstFrameMs,
                timer.sceneBuildMs, PeakRssMb(), drawn.drawCalls, drawn.triangles, drawn.instancedDraws,
                drawn.programChanges, drawn.vertexArrayBinds, drawn.textureBinds, drawn.uniformCalls, ReportFields().c_str());
}

#ifdef GW_HAS_WINDOW
// A scripted pad control through SDL's virtual game controller, so it takes the real pad's path.
bool DriveVirtualPad(SdlPads& pads, const std::string& control, float value) {
    if (PadButton b = Input::PadButtonFromName(control); b != PadButton::Count) return pads.SetVirtualButton(b, value > 0.5f);
    if (PadAxis a = Input::PadAxisFromName(control); a != PadAxis::Count) return pads.SetVirtualAxis(a, value);
    return false;
}

// A replay in the window: Space pauses, 1, 2 and 4 set the speed, the right arrow steps a
// paused replay by one frame, Escape ends it. The recorded frames keep their own time steps;
// the window only decides how many of them to show per drawn frame.
struct ReplayControls {
    bool paused = false;
    int speed = 1;
    int steps = 0;            // frames to step while paused
    bool quit = false;
    double owed = 0.0;        // recorded seconds due to be played at this speed
    void Read(const std::vector<InputEvent>& live) {
        for (const InputEvent& e : live) {
            if (e.kind != InputEvent::Kind::Key || e.action == 0) continue;
            switch (static_cast<Key>(e.code)) {
                case Key::Space: paused = !paused; owed = 0.0; break;
                case Key::Num1: speed = 1; break;
                case Key::Num2: speed = 2; break;
                case Key::Num4: speed = 4; break;
                case Key::Right: if (paused) ++steps; break;
                case Key::Escape: quit = true; break;
                default: break;
            }
        }
    }
};

// The real-time loop: SDL events, one engine frame, present. GULLWAKE_VSYNC=0 turns off
// vsync and the frame cap (for benchmarks). The engine's clock moves by each frame's measured
// step in whole microseconds, the step a recording writes down and a replay feeds again.
int RunWindowed(int argc, char** argv, const Options& opt, ScriptRunner* script, Playback* playback) {
    WindowSettings ws;
    ws.width = opt.windowW;
    ws.height = opt.windowH;
    if (const char* v = std::getenv("GULLWAKE_VSYNC"); v && std::strcmp(v, "0") == 0) {
        ws.vsync = false;
        ws.frameCap = 0.0;
    }
    if (playback) ws.title = "Gullwake replay";
    // The game's own icon, painted as the installed one is, top row first as SDL reads it.
    ws.iconSize = 64;
    const auto iconTexture = SpriteArt::GameIcon(ws.iconSize);
    const std::vector<uint8_t>& px = iconTexture->pixels();
    const size_t stride = static_cast<size_t>(ws.iconSize) * 4;
    for (int y = ws.iconSize - 1; y >= 0; --y)
        ws.icon.insert(ws.icon.end(), px.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride),
                       px.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * stride));
    VirtualClock clock;
    auto steadyLast = std::chrono::steady_clock::now();
    Engine engine(clock);
    SdlWindow window;
    std::string error;
    if (!window.Open(ws, error)) {
        std::fprintf(stderr, "gullwake: %s; run with --headless to play without a window\n", error.c_str());
        return kExitDisplay;
    }
    GlRenderer renderer;
    if (!renderer.Init(error)) {
        std::fprintf(stderr, "gullwake: %s\n", error.c_str());
        return kExitDisplay;
    }
    renderer.SetViewport(window.drawableWidth(), window.drawableHeight());
    engine.renderer = &renderer;
    engine.runIdleWork = false;   // run below once a frame is on the screen, so the first is never late
    // Scripts take pictures of the frame that is drawn next. A replay writes none (its script
    // names paths on someone else's machine) but answers as the recording's window did.
    if (playback) {
        Hooks().screenshot = [](const std::string&) { return true; };
        const nlohmann::json& h = playback->player.header();
        Screen::SetSize(opt.windowW, opt.windowH);
        if (h.contains("dpi") && h["dpi"].is_number()) Screen::SetDpi(h["dpi"].get<float>());
    } else {
        Hooks().screenshot = [&renderer](const std::string& path) {
            renderer.RequestScreenshot(path);
            return true;
        };
    }
    Hooks().pad = [&window](const std::string& control, float value) { return DriveVirtualPad(window.pads(), control, value); };
    Audio::SetOutput(CreateSdlAudioOutput());
    Recording recording;
    if (!recording.Start(argc, argv, opt, script, true, error)) {
        std::fprintf(stderr, "gullwake: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!recording.recorder.recording() && !playback) Device::ReleaseLocalClock();
    FrameTimer timer;
    LoadFirstScene(opt, timer);
    ReplayControls controls;
    auto measuredStep = [&steadyLast] {
        auto now = std::chrono::steady_clock::now();
        double micros = std::round(std::chrono::duration<double, std::micro>(now - steadyLast).count());
        steadyLast = now;
        return micros / 1e6;
    };
    bool ended = false;
    // One frame (the recorded one in a replay), written down when recording.
    auto stepFrame = [&](double step) {
        recording.recorder.BeginFrame(step);
        if (playback) playback->player.BeginFrame();
        clock.Advance(step);
        engine.Frame();
        recording.recorder.EndFrame();
        if (playback && playback->Failed(playback->player.EndFrame())) ended = true;
    };
    // The frames a script's autoplay runs: the loop's own, the window kept alive.
    if (script)
        script->SetFrameRunner([&] {
            if (ended || (playback && !playback->player.HasFrame())) return;
            auto t0 = std::chrono::steady_clock::now();
            window.PollEvents();
            if (playback) Input::TakeQueued();   // a replay's inputs are the recording's
            const double step = measuredStep();
            stepFrame(playback ? playback->player.NextStep() : step);
            window.Present();
            timer.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        });

    while (!engine.quitRequested && !ShouldStop(opt, timer) && !ended) {
        if (playback) {
            auto t0 = std::chrono::steady_clock::now();
            if (timer.frames > 0) IdleWork::RunOne();
            window.PollEvents();
            if (window.closeRequested()) break;
            renderer.SetViewport(window.drawableWidth(), window.drawableHeight());
            controls.Read(Input::TakeQueued());
            if (controls.quit) break;
            // How many recorded frames this drawn frame shows: the real time since the last at
            // the chosen speed (at most 8, so a slow machine falls behind rather than stalls).
            const double real = measuredStep();
            int run = 0;
            if (controls.paused) {
                run = controls.steps;
                controls.steps = 0;
            } else {
                controls.owed = std::min(controls.owed + real * controls.speed, 0.5);
                double due = 0.0;
                while (run < 8 && due + playback->player.NextStep() <= controls.owed + 1e-9 && playback->player.HasFrame()) {
                    due += playback->player.NextStep();
                    ++run;
                }
                if (run == 0 && controls.owed > 0.1) run = 1;
                controls.owed = std::max(0.0, controls.owed - due);
            }
            for (int i = 0; i < run && !ended; ++i) {
                if (ShouldStop(opt, timer) || engine.quitRequested) break;
                if (script) {
                    playback->FeedScript(*script);
                    script->BeforeFrame();
                }
                if (ended) break;
                if (!playback->player.HasFrame()) {
                    playback->Finish(script);
                    ended = true;
                    break;
                }
                engine.renderer = i + 1 == run ? &renderer : nullptr;   // only the frame shown is drawn
                stepFrame(playback->player.NextStep());
                engine.renderer = &renderer;
                timer.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            if (run == 0) renderer.Render(SceneManager::GetActiveScene());   // paused: the same picture again
            window.SetTitle(fmt::format("Gullwake replay  {0:.1f} s  {1}", Time::realtimeSinceStartupD(),
                                        controls.paused ? "paused (Space plays, right arrow steps)"
                                                        : fmt::format("{0}x (1, 2, 4; Space pauses)", controls.speed)));
            window.Present();
            continue;
        }
        if (script) script->BeforeFrame();
        QueueDebugClicks(opt, timer.frames);
        if (!opt.frames && !opt.seconds && script && script->finished()) break;
        auto t0 = std::chrono::steady_clock::now();
        if (timer.frames > 0) IdleWork::RunOne();   // counted in this frame: work made earlier, not yet needed
        window.PollEvents();
        if (window.closeRequested()) break;
        renderer.SetViewport(window.drawableWidth(), window.drawableHeight());
        stepFrame(measuredStep());
        if (Input::GetKeyDown(Key::F3)) renderer.SetOverlay(!renderer.overlay());   // from the next frame on
        window.Present();
        auto t1 = std::chrono::steady_clock::now();
        timer.Add(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    recording.recorder.Close();
    int rc = kExitOk;
    if (!opt.screenshot.empty()) {
        // The picture of the state the run ended in: drawn again, without a further step.
        renderer.RequestScreenshot(opt.screenshot);
        renderer.Render(SceneManager::GetActiveScene());
        if (renderer.screenshotFailures() > 0) {
            std::fprintf(stderr, "gullwake: the screenshot %s could not be written\n", opt.screenshot.c_str());
            rc = kExitFailed;
        }
    }
    StoreOnQuit();              // the ship is where the player left it
    Audio::SetOutput(nullptr);  // close the sound device while SDL is still up
    engine.renderer = nullptr;
    Hooks().screenshot = nullptr;
    Hooks().pad = nullptr;
    if (playback) {
        int prc = playback->Report();
        if (prc != 0) return prc;
    }
    if (rc == 0) PrintReport(opt, timer);
    return rc;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "gullwake: %s\n", error.c_str());
        return kExitUsage;
    }
    if (opt.help || opt.version) {
        std::fputs((opt.help ? UsageText() : VersionText()).c_str(), stdout);
        return kExitOk;
    }
    if (!opt.screenshot.empty() && opt.headless) {
        std::fprintf(stderr, "gullwake: --screenshot needs the window (leave out --headless)\n");
        return kExitUsage;
    }
    if (!opt.replay.empty()) {
        if (std::string bad = OptionsReplayRefuses(opt); !bad.empty()) {
            std::fprintf(stderr, "gullwake: --replay plays the recording's own seed, scene, window, store and script; leave out %s\n",
                         bad.c_str());
            return kExitUsage;
        }
    }
#ifndef GW_HAS_WINDOW
    if (!opt.headless) {
        std::fprintf(stderr, "gullwake: this build has no window; run with --headless\n");
        return kExitUsage;
    }
#endif

    RunContext run;
    Log::SetEcho(true);
    Log::SetEchoInfo(opt.verbose);
    // A replay brings its seed, scene, screen, language, script and store.
    std::unique_ptr<Playback> playback;
    std::vector<std::string> replayScript;
    if (!opt.replay.empty()) {
        playback = std::make_unique<Playback>();
        playback->file = opt.replay;
        if (!playback->player.Open(opt.replay, error)) {
            std::fprintf(stderr, "gullwake: %s\n", error.c_str());
            return kExitUsage;
        }
        if (!TakeReplayHeader(playback->player.header(), opt, replayScript, error)) {
            std::fprintf(stderr, "gullwake: cannot play '%s' back: %s\n", opt.replay.c_str(), error.c_str());
            return kExitUsage;
        }
        playback->player.SetState(ReplayState::Fields);
    } else {
        // One wall time from here to the first frame, which a recording writes into its header.
        Device::HoldLocalClock(Device::UnheldLocalNow());
    }
    if (!opt.seed) opt.seed = static_cast<uint64_t>(std::time(nullptr));
    Random::InitState(*opt.seed);
    // Everything that can refuse the run (the script, the scene, the game data) is checked
    // before the store is opened, so a refused run writes nothing.
    std::unique_ptr<ScriptRunner> script;
    if (playback && playback->player.header().contains("script") && playback->player.header()["script"].is_array()) {
        script = std::make_unique<ScriptRunner>();
        std::string text;
        for (const std::string& line : replayScript) text += line + "\n";
        std::istringstream in(text);
        script->Load(in);
        script->onCommand = [p = &playback->player](int line) { p->NoteScriptLine(line); };
    } else if (!opt.script.empty()) {
        script = std::make_unique<ScriptRunner>();
        if (std::string scriptError; !LoadScript(opt.script, *script, scriptError)) {
            std::fprintf(stderr, "gullwake: %s\n", scriptError.c_str());
            return kExitUsage;
        }
    }
    RegisterGame();
    if (!SceneManager::Exists(opt.scene)) {
        std::string names;
        for (auto& n : SceneManager::Names()) names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "gullwake: unknown scene '%s' (scenes: %s)\n", opt.scene.c_str(), names.c_str());
        return kExitUsage;
    }
    if (std::string contentError; !LoadGameContent(contentError)) {
        std::fprintf(stderr, "gullwake: %s\n", contentError.c_str());
        return kExitContent;
    }

    if (!opt.record.empty()) {
        // A file that cannot be written refuses the run before the store is touched.
        std::FILE* f = std::fopen(opt.record.c_str(), "wb");
        if (!f) {
            std::fprintf(stderr, "gullwake: cannot write the replay '%s': %s\n", opt.record.c_str(), std::strerror(errno));
            return kExitUsage;
        }
        std::fclose(f);
    }
    if (playback) {
        if (!OpenReplayStore(opt, playback->player.header()["store"], error)) {
            std::fprintf(stderr, "gullwake: cannot play '%s' back: %s\n", opt.replay.c_str(), error.c_str());
            return kExitStore;
        }
    } else if (!OpenStore(opt, error)) {
        std::fprintf(stderr, "gullwake: %s\n", error.c_str());
        return kExitStore;
    }
    const std::string dataDir = DataDir(opt);
    DebugTools::Configure(opt.debug, dataDir.empty() ? "" : dataDir + "/previews");
    ApplyStoredSettings();
    if (!playback || !opt.dataDir.empty()) OpenAnalytics(opt);   // a replay in memory leaves the player's file alone
    SetUpAdvertising(opt);

    if (script) {
        script->ApplyLeadingSets();  // stored values a script sets first are there before the scene starts
        script->SetPlayScene(opt.scene == "loader" ? "main" : opt.scene);   // the loader hands over to the sea
    }

#ifdef GW_HAS_WINDOW
    if (!opt.headless) return RunWindowed(argc, argv, opt, script.get(), playback.get());
#endif

    // Headless: the virtual clock at 1/60 s per frame (a replay: the recorded steps), the
    // silent audio output.
    VirtualClock clock;
    Engine engine(clock);
    Screen::SetSize(opt.windowW, opt.windowH);
    if (playback) Hooks().screenshot = [window = playback->player.header().value("window", false)](const std::string&) {
        return window;   // as the recording's run answered, with no picture taken
    };
    Recording recording;
    if (!recording.Start(argc, argv, opt, script.get(), false, error)) {
        std::fprintf(stderr, "gullwake: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!recording.recorder.recording() && !playback) Device::ReleaseLocalClock();
    FrameTimer timer;
    LoadFirstScene(opt, timer);

#ifdef GW_HAS_WINDOW
    // A script's pad goes through SDL's virtual game controller here too; SDL's controller
    // subsystem starts only when a script first uses it.
    SdlPads pads;
    Hooks().pad = [&pads](const std::string& control, float value) { return DriveVirtualPad(pads, control, value); };
#endif
    const double frameSeconds = 1.0 / 60.0;
    // One frame, written down when recording; when replaying, the recorded one (a script's
    // autoplay runs its frames through here too). stopReplay: the recording has no more
    // frames, or the game went another way.
    bool stopReplay = false;
    auto runFrame = [&] {
#ifdef GW_HAS_WINDOW
        pads.PollEvents();
#endif
        if (stopReplay) return;
        if (playback && !playback->player.HasFrame()) {
            stopReplay = true;
            return;
        }
        const double step = playback ? playback->player.NextStep() : frameSeconds;
        recording.recorder.BeginFrame(step);
        if (playback) playback->player.BeginFrame();
        clock.Advance(step);
        auto t0 = std::chrono::steady_clock::now();
        engine.Frame();
        auto t1 = std::chrono::steady_clock::now();
        timer.Add(std::chrono::duration<double, std::milli>(t1 - t0).count());
        recording.recorder.EndFrame();
        if (playback && playback->Failed(playback->player.EndFrame())) stopReplay = true;
    };
    if (script) script->SetFrameRunner(runFrame);
    while (!engine.quitRequested) {
        if (ShouldStop(opt, timer)) break;
        // A script from a pipe with nothing to run: the game waits for the next line rather
        // than play on, so the program driving it sees the state it left.
        if (script && script->following() && script->idle()) script->PollInput(-1);
        if (playback && script) playback->FeedScript(*script);
        if (script) script->BeforeFrame();
        if (playback) {
            if (stopReplay) break;
            if (!playback->player.HasFrame()) {
                playback->Finish(script.get());
                break;
            }
        } else {
            QueueDebugClicks(opt, timer.frames);
            if (!opt.frames && !opt.seconds) {
                // A headless run needs an end: the end of its script, or else a minute of play.
                if (script ? script->finished() : Time::realtimeSinceStartupD() >= 60.0) break;
            }
        }
        runFrame();
        if (stopReplay) break;
    }
    recording.recorder.Close();
    StoreOnQuit();              // the ship is where the player left it
    Audio::SetOutput(nullptr);  // close the sound device while SDL is still up
#ifdef GW_HAS_WINDOW
    Hooks().pad = nullptr;
#endif
    Hooks().screenshot = nullptr;
    if (playback) {
        if (int rc = playback->Report(); rc != 0) return rc;
    }

    PrintReport(opt, timer);
    return kExitOk;
}
