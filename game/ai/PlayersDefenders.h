#pragma once
// PlayersDefenders: the player's escort ships (at most two, bought in the shipyard). It
// builds them beside the player (or at the island last parked at), rebuilds a sunk one at
// the next occasion (the scene's start, a change of the number of escorts), heals the ones
// afloat then, gives each the stored hull value for all five parameters, and keeps their
// status on the HUD. One per sea scene; the escorts are children of its object.
#include <array>
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class HelperStateIndicator;
class IslandCapturable;
class ParkIslandMenu;
class PlayerDataValueInt;
class Template;

class PlayersDefenders : public Component {
public:
    static constexpr int kEscorts = 2;
    static constexpr float kSpawnSide = 8.5f;      // units east (escort 1) or west (escort 2) of the player
    static constexpr float kEffectSeconds = 5.0f;  // the spawn effect's life

    // --- editor fields ---
    const Template* shipTemplate = nullptr;       // root carries a ControlledByAIShipFriend
    uint32_t islandsLayerMask = 0;
    Ref<HelperStateIndicator> indicator1, indicator2;   // may be null
    const Template* effectSpawn = nullptr;        // shown where an escort is made or upgraded; may be null
    Action onShip1Upgraded, onShip2Upgraded;

    // --- state ---
    Ref<IslandCapturable> currentIsland;          // the island last parked at, may be null
    Ref<GameObject> helper1, helper2;             // the escorts afloat, may be null

    void RessurectHelpers(bool withEvents);
    void TeleportToIsland(ParkIslandMenu* menu);  // remember the island; escorts to its two spare moorings
    GameObject* helper(int index) const { return index == 0 ? helper1.get() : helper2.get(); }
    static int32_t HelpersCount();                // stored, held to 0..2
    static int32_t HelperHull(int index);         // stored, held to 0..75
    static PlayersDefenders* instance();          // the live one, may be null

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject>& Slot(int index) { return index == 0 ? helper1 : helper2; }
    HelperStateIndicator* Indicator(int index) const;
    Action& UpgradeEvent(int index) { return index == 0 ? onShip1Upgraded : onShip2Upgraded; }
    void SpawnPoint(int index, Vector3& position, Quaternion& rotation) const;
    void ShowEffect(const Vector3& position, const Quaternion& rotation) const;
    void OnHullChanged(int index);
    bool started_ = false;
    EventToken countToken_ = 0;
    std::array<EventToken, kEscorts> hullTokens_{};
};

}  // namespace gw
