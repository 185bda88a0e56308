#include "game/combat/ShipEffectFlashing.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ship/Ship.h"

namespace gw {

void ShipEffectFlashing::ShowModel(bool show) {
    Ship* ship = GetComponent<Ship>();
    GameObject* model = ship && ship->ship() ? ship->ship() : &gameObject();
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true)) r->visible = show;
}

Routine ShipEffectFlashing::Blink() {
    for (int i = 0; i < kCycles; ++i) {
        ShowModel(false);
        co_await Wait::Seconds(kHalfPeriod);
        ShowModel(true);
        co_await Wait::Seconds(kHalfPeriod);
    }
    Destroy(this);
}

void ShipEffectFlashing::Start() { StartRoutine(Blink()); }

// Removed early (the object is destroyed or the component dropped): never leave it hidden.
void ShipEffectFlashing::OnDestroy() { ShowModel(true); }

}  // namespace gw
