#pragma once
// IslandHud: the islands' pieces of the heads-up display: the defence panel (name, stars,
// flag colour, live ships and towers), the attack button that follows the island on
// screen, and the raid panel with its countdown. Built onto an existing canvas.
namespace gw {

class GameObject;
class IslandAttackButton;
class IslandDefenceInfo;
class ReCaptureIsland;
class Transform;

struct IslandHudParts {
    IslandDefenceInfo* defence = nullptr;
    IslandAttackButton* attack = nullptr;
    GameObject* raidPanel = nullptr;       // hand to ReCaptureIsland::recaptureState
};

namespace IslandHud {
// canvas: the HUD canvas; buttonLayer: a full-screen element the attack button moves in
// (the scene hub's 2D holder). Raid timers, when given, get the raid panel's texts.
IslandHudParts Build(Transform* canvas, Transform* buttonLayer, ReCaptureIsland* raids = nullptr);
}  // namespace IslandHud

}  // namespace gw
