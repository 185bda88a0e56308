/*
 * Holds a marker's look and places it on the map from its target's position and heading. The icon
 * and colour setters also push the value to the images, whereas the faction is just kept for map
 * copies to read.
 */
#include "game/maps/MinimapMarker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ai/Faction.h"

namespace gw {

void MinimapMarker::SetIcon(const UiSprite& s) {
    sprite_ = s;
    if (Image* i = icon.get()) i->sprite = s;
}

void MinimapMarker::SetFaction(Faction* f) { faction_ = f; }

Faction* MinimapMarker::faction() const { return faction_.get(); }

void MinimapMarker::SetColor(const Color& c) {
    color_ = c;
    for (const Ref<Graphic>& g : graphics)
        if (Graphic* gr = g.get()) gr->color = c;
}

void MinimapMarker::UpdatePosition(float scale) {
    GameObject* t = target.get();
    if (!t) return;
    const Transform& tt = t->transform();
    transform().SetLocalPosition(World2LocalPos(tt.position(), scale));
    transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, -Vec::Yaw(tt.forward())));
    // Raised last, because the flag and the title reset their own world rotation in response and
    // need the marker's turn to be done.
    onPositionChanged.Raise();
}

Vector3 MinimapMarker::World2LocalPos(const Vector3& world, float scale) { return {world.x * scale, world.z * scale, 0.0f}; }

}  // namespace gw
