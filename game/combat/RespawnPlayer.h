#pragma once
// RespawnPlayer: the two ways back after the player's ship sinks: respawn at the last
// visited island with 1 % of the hit points, or revive on the spot with full hit points,
// five seconds of invulnerability and a blinking ship.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Ship;
class ParkIslandMenu;

class RespawnPlayer : public Component {
public:
    Ref<Ship> ship;                        // the player's ship
    Ref<ParkIslandMenu> parkIslandMenu;    // the island menu that knows the last visited island
    Action onSpawned;                      // at every respawn or revival

    void DoRespawnPlayer();                // back at the last island, 1 hit point in 100
    void DoRessurectPlayer();              // here, full hit points, 5 s invulnerable and blinking
    void Respawn(float fraction);          // onSpawned, then heal by fraction of the maximum

private:
    Routine Ressurect();
};

}  // namespace gw
