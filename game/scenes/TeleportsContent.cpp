/*
 * Reads the teleports section of the world file, checks it against the islands, and keeps the
 * result for the run. Get and Find load it on first use through EnsureLoaded. Load builds a local
 * copy and stores it after the last check, so a ContentError never leaves a half-read list behind.
 */
#include "game/scenes/TeleportsContent.h"

#include <cctype>
#include <set>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"
#include "game/scenes/WorldContent.h"

namespace gw {
namespace {
constexpr const char* kFile = WorldContent::kFile;
constexpr const char* kSection = "teleports";
constexpr size_t kMaxTeleports = 200;

struct TeleportsState {
    bool loaded = false;
    TeleportsContent content;
};

// Accepts 1 to 40 characters: "port_1" passes, "port-1" and an empty string don't. The cast is
// needed because isalnum is undefined for negative char values, which bytes of non-ASCII text can
// be.
bool IsId(const std::string& s) {
    if (s.empty() || s.size() > 40) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}
}  // namespace

const TeleportsContent& TeleportsContent::Get() {
    EnsureLoaded();
    return RunState<TeleportsState>().content;
}

void TeleportsContent::EnsureLoaded() {
    if (!RunState<TeleportsState>().loaded) Load();
}

// A linear search, short enough with the list capped at kMaxTeleports. The pointer leads into the
// stored list and must not be kept across another Load, which replaces that list.
const TeleportContent* TeleportsContent::Find(const std::string& id) {
    for (const TeleportContent& t : Get().teleports)
        if (t.id == id) return &t;
    return nullptr;
}

void TeleportsContent::Load() {
    // The islands must be in place first, because each teleport is checked against their names,
    // positions and radii.
    WorldContent::EnsureLoaded();
    const auto doc = Content::SharedFile(kFile);
    const nlohmann::json& root = *doc;
    TeleportsContent c;
    const auto& sec = Content::Field(root, kSection, kFile, "");
    // Read before the list because the open-water test uses it. With a zone radius of 18 and an
    // island of radius 30, a teleport must be at least 48 from the island's centre: 47 is
    // rejected, 48 is accepted.
    c.zoneRadius = Content::Float(sec, "zoneRadius", {2.0f, 200.0f}, kFile, kSection);
    c.gateRadius = Content::Float(sec, "gateRadius", {1.0f, 200.0f}, kFile, kSection);
    c.buttonHeight = Content::Float(sec, "buttonHeight", {0.0f, 200.0f}, kFile, kSection);
    const std::string mp = Content::Join(kSection, "map");
    const auto& map = Content::Field(sec, "map", kFile, kSection);
    c.mapScale = Content::Float(map, "scale", {0.05f, 4.0f}, kFile, mp);
    c.mapBoundsOffset = Content::Vec2(map, "boundsOffset", {0.0f, 2000.0f}, kFile, mp);
    c.mapMarker = Content::Float(map, "marker", {16.0f, 200.0f}, kFile, mp);

    const auto& list = Content::Array(sec, "list", kFile, kSection);
    const std::string lp = Content::Join(kSection, "list");
    // Checked before any entry is read, so an oversized list fails at once.
    if (list.size() > kMaxTeleports)
        throw ContentError(kFile, lp, "at most " + std::to_string(kMaxTeleports) + " teleports");
    std::set<std::string> ids;
    const WorldContent& world = WorldContent::Get();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = Content::Index(lp, i);
        TeleportContent t;
        t.id = Content::String(list[i], "id", kFile, p);
        if (!IsId(t.id)) throw ContentError(kFile, Content::Join(p, "id"), "must be 1 to 40 letters, digits or '_'");
        if (!ids.insert(t.id).second) throw ContentError(kFile, Content::Join(p, "id"), "'" + t.id + "' is used twice");
        // The island is required here, and the test covers all islands, not just this one: a
        // teleport may not lie on a neighbour's land either.
        t.island = Content::String(list[i], "island", kFile, p);
        if (!WorldContent::FindIsland(t.island))
            throw ContentError(kFile, Content::Join(p, "island"), "no island '" + t.island + "'");
        t.pos = Content::Vec2(list[i], "pos", {-100000.0f, 100000.0f}, kFile, p);
        t.yaw = Content::Float(list[i], "yaw", {-360.0f, 360.0f}, kFile, p);
        t.visitedByDefault = Content::BoolOr(list[i], "visitedByDefault", false, kFile, p);
        // In open water: the gate and its zone clear of every island's land.
        for (const IslandContent& isl : world.islands)
            if (glm::length(t.pos - isl.pos) < isl.radius + c.zoneRadius)
                throw ContentError(kFile, Content::Join(p, "pos"), "lies on island '" + isl.id + "'");
        c.teleports.push_back(std::move(t));
    }
    // Nothing above has touched the state, so a failed reload keeps the teleports that were there.
    TeleportsState& st = RunState<TeleportsState>();
    st.content = std::move(c);
    st.loaded = true;
}

}  // namespace gw
