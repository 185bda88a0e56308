#include "game/core/PlayersStoredPosition.h"

#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void PlayersStoredPosition::Awake() {
    Vector3Int p = storedPos.value();
    if (p.x == kNever) return;  // never stored: the scene's own placement stands
    Vector3Int r = storedRotation.value();
    transform().SetPosition(Vector3(p));
    if (r.x != kNever) transform().SetRotation(Quat::Euler(Vector3(r)));
}

void PlayersStoredPosition::OnEnable() {
    storeToken_ = SceneInfo::onStoreVariables().Subscribe([this] { StorePosition(); });
}

void PlayersStoredPosition::OnDisable() {
    SceneInfo::onStoreVariables().Unsubscribe(storeToken_);
    storeToken_ = 0;
}

void PlayersStoredPosition::StorePosition() {
    lastStoredPosition = transform().position();
    storedPos.AssignVec3(lastStoredPosition);
    storedRotation.AssignVec3(transform().eulerAngles());
}

void PlayersStoredPosition::Update() {
    if (frameCounter > 0) {
        --frameCounter;
        return;
    }
    frameCounter = 10;
    if (Vec::SqrDistance(transform().position(), lastStoredPosition) > trasholdSquaredDist) StorePosition();
}

}  // namespace gw
