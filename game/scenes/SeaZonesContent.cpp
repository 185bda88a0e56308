/*
 * Reads the zone sections of the world file into state kept for the run, and rejects bad entries
 * while loading. Get calls EnsureLoaded, which runs Load if nothing is stored yet, and then
 * returns the stored copy. Load fills a local object and moves it into the state at the very end,
 * so a ContentError leaves the previous zones and the flag as they were. Positions and island
 * names are checked against WorldContent.
 */
#include "game/scenes/SeaZonesContent.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"
#include "game/scenes/WorldContent.h"

namespace gw {
namespace {

// The flag is separate from the lists because a world with no zones at all is still a loaded one.
struct ZonesState {
    bool loaded = false;
    SeaZonesContent zones;
};

constexpr const char* F = SeaZonesContent::kFile;
constexpr Content::FloatRange kCoord{-100000.0f, 100000.0f};

// One set is passed for all three sections, so a rock zone can't reuse a fishing ground's id. The
// insert both tests the id and records it.
std::string UniqueId(const nlohmann::json& e, const std::string& p, std::set<std::string>& ids) {
    std::string id = Content::String(e, "id", F, p);
    if (id.empty() || !ids.insert(id).second) throw ContentError(F, Content::Join(p, "id"), "must be a name used once");
    return id;
}

// The border is an ellipse with borderSize as its half-axes. With centre (0, 0) and size (300,
// 240), the point (150, 120) gives 0.25 + 0.25 = 0.5 and passes, while (300, 240) gives 2 and
// fails. Just the point is tested, not a radius around it.
void InsideBorder(Vector2 pos, const std::string& field) {
    const WorldContent& w = WorldContent::Get();
    const Vector2 v = (pos - w.borderCenter) / w.borderSize;
    if (glm::dot(v, v) > 1.0f) throw ContentError(F, field, "lies outside the world border");
}

}  // namespace

void SeaZonesContent::Load() {
    const auto doc = Content::SharedFile(F);
    const nlohmann::json& root = *doc;
    SeaZonesContent c;
    std::set<std::string> ids;

    const auto& fishing = Content::Array(root, "fishing", F, "");
    for (size_t i = 0; i < fishing.size(); ++i) {
        const auto& e = fishing[i];
        const std::string p = Content::Index("fishing", i);
        FishingGroundContent g;
        g.id = UniqueId(e, p, ids);
        g.island = Content::StringOr(e, "island", "", F, p);
        if (!g.island.empty() && !WorldContent::FindIsland(g.island))
            throw ContentError(F, Content::Join(p, "island"), "no island '" + g.island + "'");
        g.pos = Content::Vec2(e, "pos", kCoord, F, p);
        InsideBorder(g.pos, Content::Join(p, "pos"));
        g.radius = Content::Float(e, "radius", {2.0f, 1000.0f}, F, p);
        g.stock = Content::Int(e, "stock", {1, 100000}, F, p);
        g.refreshTimeout = Content::Int(e, "refreshTimeout", {1, 86400 * 30}, F, p);
        c.fishing.push_back(std::move(g));
    }

    const auto& monsters = Content::Array(root, "monsterZones", F, "");
    for (size_t i = 0; i < monsters.size(); ++i) {
        const auto& e = monsters[i];
        const std::string p = Content::Index("monsterZones", i);
        MonsterZoneContent z;
        z.id = UniqueId(e, p, ids);
        z.level = Content::Int(e, "level", {1, 15}, F, p);
        const auto& pts = Content::Array(e, "points", F, p);
        if (pts.size() > 64) throw ContentError(F, Content::Join(p, "points"), "at most 64 points");
        const std::string pp = Content::Join(p, "points");
        for (size_t k = 0; k < pts.size(); ++k) {
            z.points.push_back(Content::Vec2Value(pts[k], kCoord, F, Content::Index(pp, k)));
            // Every point is tested, so one stray point rejects the file, and the error carries
            // its index.
            InsideBorder(z.points.back(), Content::Index(pp, k));
        }
        c.monsterZones.push_back(std::move(z));
    }

    const auto& rocks = Content::Array(root, "rockZones", F, "");
    // Indices need their own check because they name the stored keys: two rock zones with one
    // index would share saved state even under different ids.
    std::set<int> indices;
    for (size_t i = 0; i < rocks.size(); ++i) {
        const auto& e = rocks[i];
        const std::string p = Content::Index("rockZones", i);
        RockZoneContent r;
        r.id = UniqueId(e, p, ids);
        r.index = Content::Int(e, "index", {0, 100000}, F, p);
        if (!indices.insert(r.index).second)
            throw ContentError(F, Content::Join(p, "index"), "two rock zones share the index " + std::to_string(r.index));
        r.pos = Content::Vec2(e, "pos", kCoord, F, p);
        InsideBorder(r.pos, Content::Join(p, "pos"));
        c.rockZones.push_back(std::move(r));
    }

    ZonesState& st = RunState<ZonesState>();
    st.zones = std::move(c);
    st.loaded = true;
}

void SeaZonesContent::EnsureLoaded() {
    if (!RunState<ZonesState>().loaded) Load();
}

// The reference points into the run's state, so a later Load changes what it shows.
const SeaZonesContent& SeaZonesContent::Get() {
    EnsureLoaded();
    return RunState<ZonesState>().zones;
}

}  // namespace gw
