#pragma once
// PlayersStoredPosition: keeps the player's position and heading in "sv_pos" and "sv_rot"
// (whole units and degrees) and puts the ship back there when it is created. It stores
// only after the ship moved more than 5 units, checked every eleventh frame.
#include "engine/scene/Component.h"
#include "game/core/PlayerDataValueVector3Int.h"

namespace gw {

class PlayersStoredPosition : public Component {
public:
    static constexpr int32_t kNever = 2147483647;   // the default of a never-stored vector
    PlayerDataValueVector3Int storedPos{"sv_pos", Vector3Int(kNever)};
    PlayerDataValueVector3Int storedRotation{"sv_rot", Vector3Int(kNever)};
    Vector3 lastStoredPosition{0.0f};
    int32_t frameCounter = 0;
    float trasholdSquaredDist = 25.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StorePosition();

private:
    EventToken storeToken_ = 0;
};

}  // namespace gw
