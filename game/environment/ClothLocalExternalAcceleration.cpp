#include "game/environment/ClothLocalExternalAcceleration.h"

#include "engine/render/Cloth.h"
#include "engine/scene/GameObject.h"

namespace gw {

void ClothLocalExternalAcceleration::Update() {
    // Kept once found: a search of the object's components every frame cost more than the wind.
    if (!cloth_) cloth_ = GetComponent<Cloth>();
    Cloth* c = cloth_.get();
    if (!c || c->Resting()) return;   // a cloth far from the camera holds still: no wind to turn
    Quaternion r = transform().rotation();
    c->externalAcceleration = r * localAcceleration;
    // The random part is a range per axis; turned with the object, its size per axis is kept.
    Vector3 w = r * randomAcceleration;
    c->randomAcceleration = Vector3(std::abs(w.x), std::abs(w.y), std::abs(w.z));
}

}  // namespace gw
