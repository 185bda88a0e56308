#pragma once
// FishingTemplates: fishing grounds from their content (the trigger, the stock, the look
// with shoals, leaping fish and gulls, and the empty look), and the fishing kit of the
// player's ship: the controller, the nets that unfold around it and the HUD's fishing
// panel with its catch clock and the boost that refills an empty ground for gold.
namespace gw {

class FishingController;
class FishingZone;
class GameObject;
class IslandCapturable;
class Transform;
struct FishingGroundContent;

namespace FishingTemplates {
FishingZone* MakeGround(const FishingGroundContent& content, IslandCapturable* island, Transform* parent);
FishingController* AttachToPlayer(GameObject* ship, Transform* hudCanvas);
}  // namespace FishingTemplates

}  // namespace gw
