/*
 * Dresses a flag in its faction's sprites and colours, and straightens it whenever its marker
 * reports a move. MinimapMarker::UpdatePosition raises that event after turning the marker, so the
 * flag's correction comes last.
 */
#include "game/maps/MinimapFlag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ai/Faction.h"
#include "game/maps/MinimapMarker.h"
#include "game/ui/Icons.h"

namespace gw {

void MinimapFlag::Awake() {
    if (MinimapMarker* m = marker.get()) token_ = m->onPositionChanged.Subscribe([this] { KeepUpright(); });
}

void MinimapFlag::OnDestroy() {
    if (MinimapMarker* m = marker.get()) m->onPositionChanged.Unsubscribe(token_);
    token_ = 0;
}

// This is the world rotation: setting it to identity cancels whatever turn the parents have.
void MinimapFlag::KeepUpright() { transform().SetRotation(Quat::Identity()); }

void MinimapFlag::SetFaction(Faction* faction) {
    if (!faction) {
        gameObject().SetActive(false);
        return;
    }
    if (Image* b = flagBase.get()) {
        b->sprite = Icons::Find(faction->GetFlagBase());
        b->color = faction->GetBaseColor();
    }
    if (Image* i = flagIcon.get()) {
        i->sprite = Icons::Find(faction->GetFlagIcon());
        i->color = faction->GetIconColor();
    }
}

// The offset adds to the current position, so two calls shift the flag twice. The world map makes
// one call on each fresh copy.
void MinimapFlag::SetOffset(const Vector3& offset) { transform().SetLocalPosition(transform().localPosition() + offset); }

void MinimapFlag::SetRotation(float degrees) {
    if (GameObject* h = flagHolder.get()) h->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, degrees));
}

}  // namespace gw
