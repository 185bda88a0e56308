/*
 * Drives a ship by calls from outside: it opens the sails, fires volleys and fakes damage, and
 * does nothing while no Ship is found.
 */
#include "game/core/StartSceneAttackerShip.h"

#include "engine/scene/GameObject.h"
#include "game/combat/IHPListener.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/ship/Ship.h"

namespace gw {

void StartSceneAttackerShip::Awake() {
    if (!ship) ship = GetComponent<Ship>();
}

void StartSceneAttackerShip::Start() {
    if (Ship* s = ship.get()) s->ShowSails(true);
}

void StartSceneAttackerShip::DoFire(int groupIndex) {
    Ship* s = ship.get();
    if (!s || groupIndex < 0) return;
    std::vector<IShipCannon*> groups = s->cannons();
    // The negative check above must precede the size_t cast. With 3 groups, indexes 0 to 2 can
    // fire and 3 returns here; a cannon that is no ShipCannonGroup is skipped.
    if (groupIndex >= static_cast<int>(groups.size())) return;
    if (auto* g = dynamic_cast<ShipCannonGroup*>(groups[static_cast<size_t>(groupIndex)])) g->DoInstantFire(bullet);
}

void StartSceneAttackerShip::SendHPEvent(float relativeHP) {
    Ship* s = ship.get();
    GameObject* model = s ? s->ship() : nullptr;
    if (!model) return;
    for (const auto& c : model->GetComponentsInChildren<Component>(true))
        if (auto* l = dynamic_cast<IHPListener*>(c)) l->OnHPChanged(relativeHP);
}

}  // namespace gw
