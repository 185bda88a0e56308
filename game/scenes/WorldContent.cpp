/*
 * Turns world.json into one checked WorldContent and hands it out read-only. Get and FindIsland go
 * through EnsureLoaded, so the first use runs Load and later ones return the stored layout. Load
 * brings in the factions and cargo kinds first, because islands refer to them by name, then fills
 * a local value, with ReadMarket and ReadCamera reading the nested parts of an island. The checks
 * made here throw a ContentError carrying the file and the path of the field. Only a layout that
 * was read to the end replaces the one held in RunState.
 */
#include "game/scenes/WorldContent.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/ai/Factions.h"
#include "game/core/Content.h"
#include "game/economy/CargoKinds.h"

namespace gw {
namespace {
// `loaded` is set as the last step of Load, so a first load that throws leaves it false and the
// next EnsureLoaded reads the file again.
struct WorldState {
    bool loaded = false;
    WorldContent world;
};

// Ranges of the layout's numbers: generous for an editor, small enough that no count
// allocates without bound and no distance loses its precision in a float.
constexpr Content::FloatRange kWorldCoord{-100000.0f, 100000.0f};   // world x or z
constexpr Content::FloatRange kLocalCoord{-5000.0f, 5000.0f};       // a point relative to its island
// Bounds both half-axes of the border. The minimum of 1 also keeps Load's border test from
// dividing by zero.
constexpr Content::FloatRange kBorderRadius{1.0f, 100000.0f};
constexpr Content::FloatRange kBorderWidth{0.1f, 1000.0f};
constexpr Content::IntRange kBorderSegments{3, 4096};
constexpr Content::FloatRange kYaw{-360.0f, 360.0f};
constexpr Content::FloatRange kIslandRadius{1.0f, 2000.0f};
constexpr Content::FloatRange kZoneRadius{1.0f, 5000.0f};
constexpr Content::IntRange kShipsCount{0, 36};     // one ship per formation cell
constexpr Content::IntRange kSkill{0, 100};
constexpr size_t kMaxTowerPoints = 32;
constexpr size_t kMaxMarketGoods = 16;
constexpr Content::IntRange kPrice{1, 1000000};      // gold for one unit
constexpr Content::IntRange kStock{0, 100000};
// From ten seconds to one week: 7 * 24 * 3600 = 604800.
constexpr Content::IntRange kRestockSeconds{10, 7 * 24 * 3600};
constexpr Content::FloatRange kFov{5.0f, 120.0f};

CameraPoint ReadCamera(const nlohmann::json& cams, const char* key, const std::string& file, const std::string& path) {
    const auto& c = Content::Field(cams, key, file, path);
    const std::string p = Content::Join(path, key);
    CameraPoint out;
    out.pos = Content::Vec3(c, "pos", kLocalCoord, file, p);
    out.look = Content::Vec3(c, "look", kLocalCoord, file, p);
    // Two points less than 0.01 apart give no usable view direction, so equal pos and look values
    // are refused here instead of reaching the camera.
    if (glm::length(out.look - out.pos) < 0.01f) throw ContentError(file, Content::Join(p, "look"), "must differ from pos");
    out.fov = Content::Float(c, "fov", kFov, file, p);
    return out;
}

// Builds the goods list in file order under the island's own id. Each resource name is resolved to
// its CargoResource pointer, so the cargo kinds must be loaded before this runs.
CargoResourceList ReadMarket(const nlohmann::json& e, const std::string& id, const std::string& file,
                             const std::string& path) {
    CargoResourceList out;
    out.id = id;
    const auto& list = Content::Array(e, "market", file, path);
    const std::string p = Content::Join(path, "market");
    if (list.size() > kMaxMarketGoods)
        throw ContentError(file, p, "at most " + std::to_string(kMaxMarketGoods) + " goods");
    std::set<std::string> seen;
    for (size_t g = 0; g < list.size(); ++g) {
        const std::string gp = Content::Index(p, g);
        std::string res = Content::String(list[g], "resource", file, gp);
        CargoResource* kind = CargoKinds::Find(res);
        if (!kind) throw ContentError(file, Content::Join(gp, "resource"), "no cargo kind '" + res + "'");
        // insert reports false in `second` when the name is already in the set, so the second
        // entry for one resource throws, whatever its price.
        if (!seen.insert(res).second) throw ContentError(file, Content::Join(gp, "resource"), "'" + res + "' is on sale twice");
        ResourceInfo info;
        info.resource = kind;
        // A price is at least 1, while the stock below may be 0: a good can be listed with nothing
        // in store.
        info.costBuy = Content::Int(list[g], "costBuy", kPrice, file, gp);
        info.defaultCount = Content::Int(list[g], "stock", kStock, file, gp);
        out.resources.push_back(info);
    }
    return out;
}
}  // namespace

const WorldContent& WorldContent::Get() {
    EnsureLoaded();
    return RunState<WorldState>().world;
}

void WorldContent::EnsureLoaded() {
    if (!RunState<WorldState>().loaded) Load();
}

// Scans the islands in order; Load refuses repeated ids, so the first match is the only one. The
// pointer leads into the stored vector and must not be kept across another Load, which replaces
// that vector.
const IslandContent* WorldContent::FindIsland(const std::string& id) {
    for (const IslandContent& i : Get().islands)
        if (i.id == id) return &i;
    return nullptr;
}

// Reads the file anew even when a layout is already loaded; EnsureLoaded is the call that skips
// the work.
void WorldContent::Load() {
    Factions::EnsureLoaded();
    CargoKinds::EnsureLoaded();
    const std::string file = kFile;
    // `doc` has to stay in scope to the end: `root` and the references taken from it below point
    // into the parsed document.
    const auto doc = Content::SharedFile(file);
    const nlohmann::json& root = *doc;
    // Everything is collected in this local value, so an exception halfway leaves the stored world
    // as it was.
    WorldContent w;
    const auto& border = Content::Field(root, "border", file, "");
    w.borderCenter = Content::Vec2(border, "center", kWorldCoord, file, "border");
    w.borderSize = Content::Vec2(border, "size", kBorderRadius, file, "border");
    w.borderWidth = Content::Float(border, "width", kBorderWidth, file, "border");
    w.borderUvSize = Content::Float(border, "uvSize", kBorderWidth, file, "border");
    w.borderSegments = Content::Int(border, "segmentsCount", kBorderSegments, file, "border");
    const auto& start = Content::Field(root, "start", file, "");
    w.startPos = Content::Vec2(start, "pos", kWorldCoord, file, "start");
    w.startYaw = Content::Float(start, "yaw", kYaw, file, "start");

    const auto& markets = Content::Field(root, "markets", file, "");
    w.marketRestockSeconds = Content::Int(markets, "restockSeconds", kRestockSeconds, file, "markets");
    const auto& port = Content::Field(root, "port", file, "");
    w.portSlideIn = Content::Float(port, "slideInSeconds", {0.05f, 10.0f}, file, "port");
    w.portSlideOut = Content::Float(port, "slideOutSeconds", {0.05f, 10.0f}, file, "port");
    w.portRepairSeconds = Content::Int(port, "repairSeconds", {1, 3600}, file, "port");

    const auto& list = Content::Array(root, "islands", file, "");
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        std::string p = Content::Index("islands", i);
        IslandContent isl;
        isl.id = Content::String(e, "id", file, p);
        // The stored keys "island_" + id share their prefix with "island_tend", "island_rc" and "island_a_".
        if (isl.id.empty() || isl.id == "tend" || isl.id == "rc" || isl.id.rfind("a_", 0) == 0)
            throw ContentError(file, Content::Join(p, "id"), "an island id must not be empty, \"tend\", \"rc\" or start with \"a_\"");
        // Unique ids matter beyond FindIsland: the stored keys are built from them, so two islands
        // with one id would share their saved state.
        if (!ids.insert(isl.id).second) throw ContentError(file, Content::Join(p, "id"), "'" + isl.id + "' is used twice");
        isl.title = Content::StringOr(e, "title", "island_" + isl.id, file, p);
        isl.pos = Content::Vec2(e, "pos", kWorldCoord, file, p);
        // The border is an ellipse: the offset from its centre is divided by the half-axes, and a
        // squared length above 1 lies outside. With centre (-75, -50) and size (1875, 1650), an
        // island at (1800, -50) gives (1, 0) and passes, while (1800, 1600) gives (1, 1), a sum of
        // 2, and throws. Only the island's centre is tested, not its radius, and the border must
        // have been read first.
        Vector2 v = (isl.pos - w.borderCenter) / w.borderSize;
        if (glm::dot(v, v) > 1.0f) throw ContentError(file, Content::Join(p, "pos"), "lies outside the world border");
        isl.radius = Content::Float(e, "radius", kIslandRadius, file, p);
        std::string faction = Content::String(e, "faction", file, p);
        isl.faction = Factions::Find(faction);
        if (!isl.faction) throw ContentError(file, Content::Join(p, "faction"), "no faction '" + faction + "'");
        isl.capturedByDefault = Content::BoolOr(e, "capturedByDefault", false, file, p);
        isl.shipsCount = Content::Int(e, "shipsCount", kShipsCount, file, p);
        isl.shipsSkill = Content::Int(e, "shipsSkill", kSkill, file, p);
        isl.towersSkill = Content::Int(e, "towersSkill", kSkill, file, p);
        isl.zoneRadius = Content::Float(e, "zoneRadius", kZoneRadius, file, p);
        // Equal radii are refused too: an island of radius 50 needs a zone above 50, so that some
        // of the zone lies over water.
        if (isl.zoneRadius <= isl.radius) throw ContentError(file, Content::Join(p, "zoneRadius"), "must be larger than the island");
        const auto& towers = Content::Field(e, "towerPoints", file, p);
        if (!towers.is_array()) throw ContentError(file, Content::Join(p, "towerPoints"), "must be a list of [x, z]");
        // Checked before any point is read. An empty list passes these tests and leaves the island
        // without tower points.
        if (towers.size() > kMaxTowerPoints)
            throw ContentError(file, Content::Join(p, "towerPoints"),
                               "at most " + std::to_string(kMaxTowerPoints) + " towers, found " +
                                   std::to_string(towers.size()));
        const std::string towersPath = Content::Join(p, "towerPoints");
        for (size_t t = 0; t < towers.size(); ++t)
            isl.towerPoints.push_back(Content::Vec2Value(towers[t], kLocalCoord, file, Content::Index(towersPath, t)));
        isl.parking = Content::Vec2(e, "parking", kLocalCoord, file, p);
        // The range ends at INT32_MAX and starts at 0, so the cast to unsigned cannot change the
        // value.
        isl.seed = static_cast<uint32_t>(Content::IntOr(e, "seed", 1, {0, INT32_MAX}, file, p));
        isl.market = ReadMarket(e, isl.id, file, p);
        const auto& cams = Content::Field(e, "cameras", file, p);
        const std::string cp = Content::Join(p, "cameras");
        isl.parkingCamera = ReadCamera(cams, "parking", file, cp);
        isl.characterCamera = ReadCamera(cams, "character", file, cp);
        isl.flagCamera = ReadCamera(cams, "flag", file, cp);
        isl.traderCamera = ReadCamera(cams, "trader", file, cp);
        // `isl` is moved from here; anything that still needs its fields, such as its id for the
        // market, has to come earlier in the loop.
        w.islands.push_back(std::move(isl));
    }
    // Looked up after the loop because push_back may move the islands in memory, and used only
    // before `w` itself is moved away.
    const IslandContent* home = nullptr;
    for (auto& i : w.islands)
        if (i.id == "i1") home = &i;
    if (!home || !home->capturedByDefault)
        throw ContentError(file, "islands", "the home island \"i1\" must exist and be captured by default");
    WorldState& st = RunState<WorldState>();
    st.world = std::move(w);
    st.loaded = true;
}

}  // namespace gw
