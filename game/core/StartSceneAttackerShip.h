#pragma once
// StartSceneAttackerShip: the ship of the introduction. Its animation calls DoFire for a
// harmless volley from one of its cannon groups and SendHPEvent to show damage (smoke and
// fire) without any hit points changing.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw {

class Ship;
class ShipCannonBullet;

class StartSceneAttackerShip : public Component {
public:
    TemplateRef<ShipCannonBullet> bullet;   // what the volleys fire
    Ref<Ship> ship;                         // taken when the component is created

    void Awake() override;
    void Start() override;                  // the sails open

    void DoFire(int groupIndex);            // a volley from that group of the model; nothing beyond the groups
    void SendHPEvent(float relativeHP);     // every IHPListener of the model hears it
};

}  // namespace gw
