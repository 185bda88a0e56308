#include "game/islands/ParkIslandMenu.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"

namespace gw {

void ParkIslandMenu::ShowForIsland(IslandCapturable* island) {
    if (!island) return;
    lastVisitedIsland = island;
    currentIsland = island;
}

void ParkIslandMenu::TeleportToIsland(Ship* ship, IslandCapturable* island) {
    if (!ship || !island) return;
    Transform* at = island->parkingPos ? &island->parkingPos->transform() : &island->transform();
    Vector3 p = at->position();
    Quaternion r = at->rotation();
    if (auto* rb = ship->GetComponent<Rigidbody>()) {
        rb->ZeroVelocity();
        rb->MovePosition(p);
        rb->MoveRotation(r);
    }
    ship->transform().SetPositionAndRotation(p, r);
}

void ParkIslandMenu::TeleportToLastVisitedIsland(Ship* ship) {
    IslandCapturable* island = lastVisitedIsland.get();
    if (island && island->GetActualFaction() != IslandCapturable::PlayersFaction()) lastVisitedIsland = nullptr;
    island = lastVisitedIsland.get();
    if (!island) island = IslandCapturable::GetIslandById("i1");
    TeleportToIsland(ship, island);
}

}  // namespace gw
