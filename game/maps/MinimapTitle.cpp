#include "game/maps/MinimapTitle.h"

#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/LocalizedText.h"
#include "game/maps/MinimapMarker.h"

namespace gw {

void MinimapTitle::Awake() {
    if (MinimapMarker* m = marker.get()) token_ = m->onPositionChanged.Subscribe([this] { KeepUpright(); });
}

void MinimapTitle::OnDestroy() {
    if (MinimapMarker* m = marker.get()) m->onPositionChanged.Unsubscribe(token_);
    token_ = 0;
}

void MinimapTitle::KeepUpright() { transform().SetRotation(Quat::Identity()); }

void MinimapTitle::SetFaction(Faction* faction) {
    if (!faction) {
        gameObject().SetActive(false);
        return;
    }
    MinimapMarker* m = marker.get();
    GameObject* target = m ? m->target.get() : nullptr;
    Transform* parent = target ? target->transform().parent() : nullptr;
    IslandCapturable* island = parent ? parent->gameObject().GetComponent<IslandCapturable>() : nullptr;
    LocalizedText* t = islandTitle.get();
    if (!island || !t) return;
    t->LocalizationKey = island->IslandTitle;
    t->Localize();
}

}  // namespace gw
