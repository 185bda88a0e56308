#pragma once
// RaidTemplates: the pieces of an island raid a scene hands to its ReCaptureIsland: the
// arrow that circles the player's ship pointing at the raid, and the marker hung on the
// raider.
namespace gw {

class Template;

namespace RaidTemplates {
inline constexpr const char* kArrow = "raid_arrow";
inline constexpr const char* kRaiderMarker = "raid_marker";
const Template* Arrow();          // "raid_arrow", registered on first use in a run
const Template* RaiderMarker();   // "raid_marker", registered on first use in a run
}  // namespace RaidTemplates

}  // namespace gw
