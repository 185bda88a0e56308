#include "game/scenes/WorldContent.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/ai/Factions.h"
#include "game/core/Content.h"

namespace gw {
namespace {
struct WorldState {
    bool loaded = false;
    WorldContent world;
};

Vector2 Vec2(const nlohmann::json& obj, const char* key, const std::string& file, const std::string& path) {
    const auto& v = Content::Field(obj, key, file, path);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ContentError(file, Content::Join(path, key), "must be [x, z]");
    return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

const WorldContent& WorldContent::Get() {
    EnsureLoaded();
    return RunState<WorldState>().world;
}

void WorldContent::EnsureLoaded() {
    if (!RunState<WorldState>().loaded) Load();
}

const IslandContent* WorldContent::FindIsland(const std::string& id) {
    for (const IslandContent& i : Get().islands)
        if (i.id == id) return &i;
    return nullptr;
}

void WorldContent::Load() {
    Factions::EnsureLoaded();
    const std::string file = kFile;
    nlohmann::json root = Content::LoadFile(file);
    WorldContent w;
    const auto& border = Content::Field(root, "border", file, "");
    w.borderCenter = Vec2(border, "center", file, "border");
    w.borderSize = Vec2(border, "size", file, "border");
    if (w.borderSize.x <= 0 || w.borderSize.y <= 0) throw ContentError(file, "border.size", "radii must be above 0");
    w.borderWidth = Content::Float(border, "width", file, "border");
    w.borderUvSize = Content::Float(border, "uvSize", file, "border");
    w.borderSegments = Content::Int(border, "segmentsCount", file, "border");
    if (w.borderSegments < 3) throw ContentError(file, "border.segmentsCount", "needs at least 3 segments");
    const auto& start = Content::Field(root, "start", file, "");
    w.startPos = Vec2(start, "pos", file, "start");
    w.startYaw = Content::Float(start, "yaw", file, "start");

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
        if (!ids.insert(isl.id).second) throw ContentError(file, Content::Join(p, "id"), "'" + isl.id + "' is used twice");
        isl.title = Content::StringOr(e, "title", "island_" + isl.id, file, p);
        isl.pos = Vec2(e, "pos", file, p);
        Vector2 v = (isl.pos - w.borderCenter) / w.borderSize;
        if (glm::dot(v, v) > 1.0f) throw ContentError(file, Content::Join(p, "pos"), "lies outside the world border");
        isl.radius = Content::Float(e, "radius", file, p);
        if (isl.radius <= 0) throw ContentError(file, Content::Join(p, "radius"), "must be above 0");
        std::string faction = Content::String(e, "faction", file, p);
        isl.faction = Factions::Find(faction);
        if (!isl.faction) throw ContentError(file, Content::Join(p, "faction"), "no faction '" + faction + "'");
        isl.capturedByDefault = Content::BoolOr(e, "capturedByDefault", false, file, p);
        isl.shipsCount = Content::Int(e, "shipsCount", file, p);
        isl.shipsSkill = Content::Int(e, "shipsSkill", file, p);
        isl.towersSkill = Content::Int(e, "towersSkill", file, p);
        if (isl.shipsCount < 0) throw ContentError(file, Content::Join(p, "shipsCount"), "must not be negative");
        isl.zoneRadius = Content::Float(e, "zoneRadius", file, p);
        if (isl.zoneRadius <= isl.radius) throw ContentError(file, Content::Join(p, "zoneRadius"), "must be larger than the island");
        const auto& towers = Content::Field(e, "towerPoints", file, p);
        if (!towers.is_array()) throw ContentError(file, Content::Join(p, "towerPoints"), "must be a list of [x, z]");
        for (size_t t = 0; t < towers.size(); ++t) {
            const auto& tp = towers[t];
            if (!tp.is_array() || tp.size() != 2 || !tp[0].is_number() || !tp[1].is_number())
                throw ContentError(file, Content::Index(Content::Join(p, "towerPoints"), t), "must be [x, z]");
            isl.towerPoints.push_back({tp[0].get<float>(), tp[1].get<float>()});
        }
        isl.parking = Vec2(e, "parking", file, p);
        isl.seed = static_cast<uint32_t>(Content::IntOr(e, "seed", 1, file, p));
        w.islands.push_back(std::move(isl));
    }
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
