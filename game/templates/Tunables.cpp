/*
 * Reads the ship, camera and spawner numbers from their JSON files, checks them against allowed
 * ranges and against each other, and keeps them in run state. The getters load everything on first
 * use, so no caller needs to call Load beforehand. Load reads all three files into locals before
 * it stores any of them, and a broken rule between values throws a ContentError naming the file
 * and the field. Calling Load again reads the files afresh.
 */
#include "game/templates/Tunables.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {
namespace {

// The loaded flag covers all three parts together: it is true only after the last of them has been
// stored.
struct TunablesState {
    bool loaded = false;
    ShipsTuning ships;
    SpawnersTuning spawners;
    std::unordered_map<std::string, CameraRig> cameras;
};

using nlohmann::json;

// Reads one hull entry. The joined path p goes into each read, so that an error can name the exact
// hull, player or computer, and not just the field.
HullTuning ReadHull(const json& obj, const char* key, const std::string& file, const std::string& path) {
    const std::string p = Content::Join(path, key);
    const json& h = Content::Field(obj, key, file, path);
    HullTuning t;
    t.mass = Content::Float(h, "mass", {0.01f, 1000.0f}, file, p);
    t.drag = Content::Float(h, "drag", {0.0f, 50.0f}, file, p);
    t.angularDrag = Content::Float(h, "angularDrag", {0.0f, 50.0f}, file, p);
    t.size = Content::Vec3(h, "size", {0.5f, 60.0f}, file, p);
    t.centerY = Content::Float(h, "centerY", {-10.0f, 10.0f}, file, p);
    t.turnScale = Content::Float(h, "turnScale", {0.1f, 10.0f}, file, p);
    t.heel = Content::Float(h, "heel", {0.0f, 45.0f}, file, p);
    t.heelSpeed = Content::Float(h, "heelSpeed", {0.1f, 360.0f}, file, p);
    return t;
}

ShipsTuning ReadShips() {
    const std::string file = ShipsTuning::kFile;
    json root = Content::LoadFile(file);
    ShipsTuning s;
    const json& hulls = Content::Field(root, "hulls", file, "");
    s.player = ReadHull(hulls, "player", file, "hulls");
    s.computer = ReadHull(hulls, "computer", file, "hulls");

    const json& agro = Content::Field(root, "agroRadius", file, "");
    s.agroPirate = Content::Float(agro, "pirate", {1.0f, 2000.0f}, file, "agroRadius");
    s.agroDefender = Content::Float(agro, "defender", {1.0f, 2000.0f}, file, "agroRadius");
    s.agroBoss = Content::Float(agro, "boss", {1.0f, 2000.0f}, file, "agroRadius");
    s.agroRaider = Content::Float(agro, "raider", {1.0f, 2000.0f}, file, "agroRadius");
    s.agroEscort = Content::Float(agro, "escort", {1.0f, 2000.0f}, file, "agroRadius");
    const json& escorts = Content::Field(root, "escorts", file, "");
    const json& costs = Content::Array(escorts, "unlockCost", file, "escorts");
    // The loop below writes one slot of escortCost per price in the file, so a longer list would
    // run past its end and a shorter one would leave a price unset.
    if (costs.size() != s.escortCost.size()) throw ContentError(file, "escorts.unlockCost", "needs the two escorts' prices");
    for (size_t i = 0; i < costs.size(); ++i)
        s.escortCost[i] = Content::IntValue(costs[i], {0, 100000000}, file, Content::Index("escorts.unlockCost", i));

    const json& ball = Content::Field(root, "ball", file, "");
    s.ballSpeed = Content::Float(ball, "speed", {1.0f, 500.0f}, file, "ball");
    s.ballHeightMin = Content::Float(ball, "flyHeightMin", {0.0f, 100.0f}, file, "ball");
    s.ballHeightMax = Content::Float(ball, "flyHeightMax", {0.0f, 100.0f}, file, "ball");
    // Equal heights pass, which gives every ball the same height; only a reversed pair is refused.
    if (s.ballHeightMax < s.ballHeightMin)
        throw ContentError(file, "ball.flyHeightMax", "must not be below flyHeightMin");

    const json& zones = Content::Field(root, "zones", file, "");
    s.broadsideNearShare = Content::Float(zones, "broadsideNearShare", {0.0f, 2.0f}, file, "zones");
    s.broadsideFarWidth = Content::Float(zones, "broadsideFarWidth", {0.0f, 500.0f}, file, "zones");
    s.chaserNearShare = Content::Float(zones, "chaserNearShare", {0.0f, 2.0f}, file, "zones");
    s.chaserFarWidth = Content::Float(zones, "chaserFarWidth", {0.0f, 500.0f}, file, "zones");

    const json& levels = Content::Array(root, "levels", file, "");
    // Has to come before the loop, which uses the file's index for the fixed levels array. The
    // position in the list is the hull level, so the order of entries matters.
    if (levels.size() != ShipsTuning::kLevels)
        throw ContentError(file, "levels", fmt::format("needs one entry per hull level ({0}), found {1}",
                                                       ShipsTuning::kLevels, levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string p = Content::Index("levels", i);
        const json& e = levels[i];
        ShipLevelTuning& l = s.levels[i];
        // Every hull has at least one gun a side, while bow and stern guns may be 0, so code using
        // those counts must cope with none.
        l.gunsPerSide = Content::Int(e, "gunsPerSide", {1, 16}, file, p);
        l.bowGuns = Content::Int(e, "bowGuns", {0, 4}, file, p);
        l.sternGuns = Content::Int(e, "sternGuns", {0, 4}, file, p);
        l.broadsideRange = Content::Float(e, "broadsideRange", {5.0f, 300.0f}, file, p);
        // Reload times start at 0.1 and not at 0, so a gun always has some wait between shots.
        l.broadsideReload = Content::Float(e, "broadsideReload", {0.1f, 60.0f}, file, p);
        l.chaserRange = Content::Float(e, "chaserRange", {5.0f, 300.0f}, file, p);
        l.chaserReload = Content::Float(e, "chaserReload", {0.1f, 60.0f}, file, p);
    }

    const json& tower = Content::Field(root, "tower", file, "");
    s.towerRange = Content::Float(tower, "range", {5.0f, 300.0f}, file, "tower");
    s.towerScatter = Content::Float(tower, "scatter", {0.0f, 50.0f}, file, "tower");
    s.towerReload = Content::Float(tower, "reload", {0.1f, 60.0f}, file, "tower");
    s.towerRadius = Content::Float(tower, "radius", {0.5f, 30.0f}, file, "tower");
    s.towerHeight = Content::Float(tower, "height", {1.0f, 100.0f}, file, "tower");
    s.towerSinkDepth = Content::Float(tower, "sinkDepth", {0.0f, 100.0f}, file, "tower");
    s.towerSinkTime = Content::Float(tower, "sinkTime", {0.1f, 30.0f}, file, "tower");
    return s;
}

std::unordered_map<std::string, CameraRig> ReadCameras() {
    const std::string file = Tunables::kCamerasFile;
    json root = Content::LoadFile(file);
    // The path is empty because the fault is in the whole file and not in one field.
    if (!root.is_object() || root.empty()) throw ContentError(file, "", "expected an object of camera rigs");
    std::unordered_map<std::string, CameraRig> rigs;
    // Rig names are free: each key in the file becomes a name that Camera accepts, so a new rig
    // needs no change here.
    for (const auto& [name, e] : root.items()) {
        CameraRig r;
        r.fieldOfView = Content::Float(e, "fieldOfView", {10.0f, 120.0f}, file, name);
        r.farClip = Content::Float(e, "farClip", {50.0f, 20000.0f}, file, name);
        r.tilt = Content::Float(e, "tilt", {0.0f, 90.0f}, file, name);
        r.offset = Content::Vec3(e, "offset", {-500.0f, 500.0f}, file, name);
        r.offsetTop = Content::Vec3(e, "offsetTop", {-500.0f, 500.0f}, file, name);
        r.pullSpeed = Content::Float(e, "pullSpeed", {0.1f, 1000.0f}, file, name);
        r.clearance = Content::Float(e, "clearance", {0.0f, 50.0f}, file, name);
        r.followSpeed = Content::Float(e, "followSpeed", {1.0f, 3600.0f}, file, name);
        rigs.emplace(name, r);
    }
    // Camera falls back on this rig for unknown names, so a file without it is refused at load and
    // not at some later lookup.
    if (!rigs.count("sea")) throw ContentError(file, "sea", "missing: the sea scenes' camera rig");
    return rigs;
}

SpawnersTuning ReadSpawners() {
    const std::string file = SpawnersTuning::kFile;
    json root = Content::LoadFile(file);
    SpawnersTuning s;
    const json& p = Content::Field(root, "pirates", file, "");
    const std::string at = "pirates";
    s.probPirate = Content::Float(p, "probPirate", {0.0f, 1.0f}, file, at);
    s.startRadius = Content::Float(p, "startRadius", {0.0f, 20000.0f}, file, at);
    s.zoneRadius = Content::Float(p, "zoneRadius", {1.0f, 20000.0f}, file, at);
    // Strict, unlike the min and max pairs below: with startRadius 300, a zoneRadius of 300 is
    // refused and 301 passes.
    if (s.zoneRadius <= s.startRadius) throw ContentError(file, "pirates.zoneRadius", "must be above startRadius");
    s.spawnRadiusMin = Content::Float(p, "spawnRadiusMin", {0.0f, 5000.0f}, file, at);
    s.spawnRadiusMax = Content::Float(p, "spawnRadiusMax", {0.0f, 5000.0f}, file, at);
    if (s.spawnRadiusMax < s.spawnRadiusMin) throw ContentError(file, "pirates.spawnRadiusMax", "must not be below spawnRadiusMin");
    s.spawnAngleDelta = Content::Float(p, "spawnAngleDelta", {0.0f, 180.0f}, file, at);
    s.timeMin = Content::Float(p, "timeMin", {0.0f, 3600.0f}, file, at);
    s.timeMax = Content::Float(p, "timeMax", {0.0f, 3600.0f}, file, at);
    if (s.timeMax < s.timeMin) throw ContentError(file, "pirates.timeMax", "must not be below timeMin");
    s.distMin = Content::Float(p, "distMin", {0.0f, 20000.0f}, file, at);
    s.distMax = Content::Float(p, "distMax", {0.0f, 20000.0f}, file, at);
    if (s.distMax < s.distMin) throw ContentError(file, "pirates.distMax", "must not be below distMin");
    s.despawnDistance = Content::Float(p, "despawnDistance", {100.0f, 20000.0f}, file, at);
    // The ranges alone would let through a despawnDistance of 100 with a spawnRadiusMax of 200, so
    // the pair is compared as well. Equal values are refused too.
    if (s.despawnDistance <= s.spawnRadiusMax)
        throw ContentError(file, "pirates.despawnDistance", "must be above spawnRadiusMax (a new group would be taken at once)");
    const json& r = Content::Field(root, "raids", file, "");
    s.raidZoneRadius = Content::Float(r, "zoneRadius", {1.0f, 2000.0f}, file, "raids");
    s.raidZoneHeight = Content::Float(r, "zoneHeight", {1.0f, 500.0f}, file, "raids");
    return s;
}

}  // namespace

// Accepts any number: -3 gives the first level and anything past the end gives the last. Clamping
// comes before the cast, as a negative value turned into size_t would be a huge index.
const ShipLevelTuning& ShipsTuning::Level(int hullLevel) const {
    return levels[static_cast<size_t>(std::clamp(hullLevel, 0, kLevels - 1))];
}

namespace Tunables {

void Load() {
    TunablesState& st = RunState<TunablesState>();
    // Cleared before reading, so if a reload throws, the next getter tries the files again and
    // does not go on with the earlier values.
    st.loaded = false;
    // Read everything before keeping any of it, so a bad file leaves nothing half loaded.
    ShipsTuning ships = ReadShips();
    auto cameras = ReadCameras();
    SpawnersTuning spawners = ReadSpawners();
    st.ships = ships;
    // This replaces the map, so a CameraRig reference taken before a reload no longer holds.
    // References from Ships and Spawners stay valid but show the new values, because those two are
    // assigned in place.
    st.cameras = std::move(cameras);
    st.spawners = spawners;
    st.loaded = true;
}

// Tries again on each call until a load succeeds, so with a bad file every getter throws.
void EnsureLoaded() {
    if (!RunState<TunablesState>().loaded) Load();
}

const ShipsTuning& Ships() {
    EnsureLoaded();
    return RunState<TunablesState>().ships;
}

const SpawnersTuning& Spawners() {
    EnsureLoaded();
    return RunState<TunablesState>().spawners;
}

// An unknown name is no error: it quietly gets the "sea" rig, so a misspelt name shows up as the
// wrong view and not as a failure.
const CameraRig& Camera(const std::string& name) {
    EnsureLoaded();
    auto& rigs = RunState<TunablesState>().cameras;
    auto it = rigs.find(name);
    return it != rigs.end() ? it->second : rigs.at("sea");
}

}  // namespace Tunables
}  // namespace gw
