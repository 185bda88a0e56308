/*
 * Reads the map settings from maps.json on first use and hands out one stored copy for the run.
 * Load checks the numbers against their ranges while filling a local MapsContent, which replaces
 * the stored one only at the end.
 */
#include "game/maps/MapsContent.h"

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {
namespace {
constexpr const char* kFile = "maps.json";

struct MapsState {
    bool loaded = false;
    MapsContent maps;
};

// `path` names the enclosing object for the error message, so a bad size is reported under
// "minimap".
float F(const nlohmann::json& obj, const char* key, float lo, float hi, const std::string& path) {
    return Content::Float(obj, key, {lo, hi}, kFile, path);
}
}  // namespace

// The reference stays on the stored copy, so a later Load changes the values seen through it.
const MapsContent& MapsContent::Get() {
    EnsureLoaded();
    return RunState<MapsState>().maps;
}

void MapsContent::EnsureLoaded() {
    if (!RunState<MapsState>().loaded) Load();
}

void MapsContent::Load() {
    const nlohmann::json root = Content::LoadFile(kFile);
    MapsContent c;
    const auto& mini = Content::Field(root, "minimap", kFile, "");
    c.minimapSize = F(mini, "size", 80.0f, 600.0f, "minimap");
    c.minimapScale = F(mini, "scale", 0.01f, 2.0f, "minimap");
    c.gridTile = F(mini, "gridTile", 8.0f, 400.0f, "minimap");
    const auto& world = Content::Field(root, "worldMap", kFile, "");
    c.worldMapScale = F(world, "scale", 0.05f, 4.0f, "worldMap");
    c.boundsOffset = Content::Vec2(world, "boundsOffset", {0.0f, 2000.0f}, kFile, "worldMap");
    const auto& markers = Content::Field(root, "markers", kFile, "");
    c.islandExtent = F(markers, "islandExtent", 20.0f, 2000.0f, "markers");
    c.shipMarker = F(markers, "ship", 4.0f, 128.0f, "markers");
    c.playerMarker = F(markers, "player", 4.0f, 128.0f, "markers");
    c.routeMarker = F(markers, "route", 4.0f, 128.0f, "markers");
    c.raidMarker = F(markers, "raid", 4.0f, 256.0f, "markers");
    const auto& arrow = Content::Field(root, "routeArrow", kFile, "");
    c.arrowClearDistance = F(arrow, "clearDistance", 1.0f, 2000.0f, "routeArrow");
    c.arrowDistance = F(arrow, "distance", 0.0f, 200.0f, "routeArrow");
    const auto& fog = Content::Field(root, "fog", kFile, "");
    c.fogTexture = Content::Int(fog, "texture", {64, 4096}, kFile, "fog");
    // ColorOr accepts a missing colour and would quietly keep the default, so presence is tested
    // first.
    if (!Content::Has(fog, "color")) throw ContentError(kFile, "fog.color", "missing");
    c.fogColor = Content::ColorOr(fog, "color", c.fogColor, kFile, "fog");
    c.fogOpacity = F(fog, "opacity", 0.0f, 1.0f, "fog");
    c.tresholdMovementRadius = F(fog, "tresholdMovementRadius", 1.0f, 1000.0f, "fog");
    c.travelSpeed = Content::Int(fog, "travelSpeed", {1, 1000}, kFile, "fog");
    // Reached only when every field was read without an exception; after a failure `loaded` stays
    // as it was, and if still false the next Get tries again.
    MapsState& st = RunState<MapsState>();
    st.maps = c;
    st.loaded = true;
}

}  // namespace gw
