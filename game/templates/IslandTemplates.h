#pragma once
// IslandTemplates: an island of the sea from its content: the raised model, a solid
// outline, the capture, attack and parking zones, tower points, the defenders' muster
// point and the flag that shows who holds it.
namespace gw {

class IslandCapturable;
struct IslandContent;
class Transform;

namespace IslandTemplates {
IslandCapturable* MakeIsland(const IslandContent& content, Transform* parent);   // active island
}  // namespace IslandTemplates

}  // namespace gw
