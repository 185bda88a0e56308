/*
 * Builds the header that a recording starts with and reads such a header back into the run of a
 * replay. Both directions use GameName and DataHash, so like is compared with like: another game
 * version refuses the replay, while other data files only bring a warning. OptionsReplayRefuses
 * has to run before TakeReplayHeader, which fills some of the very fields it tests.
 * NewKeptSessionPath stands apart: it makes room for the next kept session and names it.
 */
#include "Replays.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/replay/ReplayFile.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/Content.h"
#include "game/debug/ReplayState.h"
#include "game/debug/ScriptRunner.h"

#ifndef GW_VERSION
#define GW_VERSION "unknown"
#endif

namespace gw {
namespace {
namespace fs = std::filesystem;

std::string GameName() { return std::string("gullwake ") + GW_VERSION; }

// One hash over the game's data files, so a replay can tell that it meets other content.
uint32_t DataHash() {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and so the hash of an empty text rather
    // than an error.
    for (const auto& e : fs::directory_iterator(Content::DataDir(), ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified, so without the sort equal files could hash differently.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The name goes in without its folder, so a renamed file changes the result but another
        // install place does not.
        all += p.filename().string();
        all.push_back('\0');
        all += std::to_string(Replay::Hash(text.str()));
        all.push_back('\n');
    }
    return Replay::Hash(all);
}

std::string AdsMode(const Options& o) {
    if (!o.ads.empty()) return o.ads;
    const char* env = std::getenv("GULLWAKE_ADS");
    std::string v = env ? env : "";
    return v == "fail-load" || v == "fail-show" ? v : "ok";
}
}  // namespace

nlohmann::json RecordingHeader(int argc, char** argv, const Options& o, const ScriptRunner* script, bool window) {
    nlohmann::json h;
    h["format"] = Replay::kFormat;
    h["game"] = GameName();
    h["data"] = DataHash();
    h["args"] = nlohmann::json::array();
    // Kept as a record: TakeReplayHeader does not read the arguments back.
    for (int i = 1; i < argc; ++i) h["args"].push_back(argv[i]);
    h["seed"] = o.seed.value_or(0);
    h["scene"] = o.scene;
    h["window"] = window;
    h["screen"] = {Screen::width(), Screen::height()};
    h["dpi"] = Screen::dpi();
    h["ads"] = AdsMode(o);
    h["language"] = Device::SystemLanguage();
    h["wall"] = Device::LocalNow();
    h["script"] = script ? nlohmann::json(script->source()) : nlohmann::json(nullptr);
    // The snapshot is of this moment, so the header must be made before the first scene can change
    // the store; Recording::Start runs ahead of LoadFirstScene.
    h["store"] = ReplayState::StoreSnapshot();
    return h;
}

bool TakeReplayHeader(const nlohmann::json& h, Options& o, std::vector<std::string>& script, std::string& error) {
    if (h.value("game", std::string()) != GameName()) {
        error = "it was recorded by " + h.value("game", std::string("another game")) + " and this is " + GameName() +
                ", which cannot play it back exactly";
        return false;
    }
    // These tests come before the first write to o, so a refused header leaves the options as they
    // were. contains has to precede [], which must not be used on a const object for a missing
    // key.
    if (!h.contains("seed") || !h["seed"].is_number_unsigned() || !h.contains("scene") || !h["scene"].is_string() ||
        !h.contains("store") || !h.contains("wall") || !h["wall"].is_number_integer()) {
        error = "its header lacks the seed, the scene, the store or the wall clock";
        return false;
    }
    if (h.contains("data") && h["data"] != DataHash())
        std::fprintf(stderr, "gullwake: the game's data differ from the recording's; it may not play back exactly\n");
    o.seed = h["seed"].get<uint64_t>();
    o.scene = h["scene"].get<std::string>();
    o.ads = h.value("ads", std::string("ok"));
    if (h.contains("screen") && h["screen"].is_array() && h["screen"].size() == 2 && h["screen"][0].is_number_integer() &&
        h["screen"][1].is_number_integer()) {
        o.windowW = std::clamp(h["screen"][0].get<int>(), 1, 16384);
        o.windowH = std::clamp(h["screen"][1].get<int>(), 1, 16384);
    }
    if (h.contains("dpi") && h["dpi"].is_number()) Screen::SetDpi(h["dpi"].get<float>());
    if (h.contains("language") && h["language"].is_string()) Device::SetSystemLanguage(h["language"].get<std::string>());
    script.clear();
    // A line that is not text becomes an empty one rather than being skipped, so the lines after
    // it keep their numbers.
    if (h.contains("script") && h["script"].is_array())
        for (const auto& line : h["script"]) script.push_back(line.is_string() ? line.get<std::string>() : "");
    return true;
}

std::string OptionsReplayRefuses(const Options& o) {
    if (!o.record.empty()) return "--record";
    if (!o.script.empty()) return "--script";
    if (o.seed) return "--seed";
    if (o.fresh) return "--fresh";
    if (o.sceneGiven) return "--scene";
    if (o.windowGiven) return "--window";
    if (!o.clicks.empty()) return "--click";
    if (!o.ads.empty()) return "--ads";
    return "";
}

std::string NewKeptSessionPath(const std::string& dataDir, std::string& error) {
    std::error_code ec;
    const fs::path dir = fs::path(dataDir) / "replays";
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot make " + dir.string() + ": " + ec.message();
        return "";
    }
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".gwreplay" && e.path().filename().string().rfind("session-", 0) == 0)
            kept.push_back(e.path());
    // Oldest first: by the time each was last written, then by name.
    std::sort(kept.begin(), kept.end(), [](const fs::path& a, const fs::path& b) {
        // When a time cannot be read, last_write_time gives the earliest time there is, so that
        // file counts as the oldest and is removed first.
        std::error_code e1, e2;
        auto ta = fs::last_write_time(a, e1), tb = fs::last_write_time(b, e2);
        return ta != tb ? ta < tb : a < b;
    });
    // With kKeptSessions at 3 and five files found, three are removed and two stay. A failed
    // removal is ignored, and the entry still leaves the list, so the loop ends.
    while (kept.size() > static_cast<size_t>(kKeptSessions - 1)) {
        fs::remove(kept.front(), ec);
        kept.erase(kept.begin());
    }
    std::string name = "session-" + StoreFileStamp();
    fs::path path = dir / (name + ".gwreplay");
    // If the stamp is already taken, "-2", "-3" and so on are tried. No file is made here.
    for (int i = 2; fs::exists(path, ec); ++i) path = dir / (name + "-" + std::to_string(i) + ".gwreplay");
    return path.string();
}

}  // namespace gw
