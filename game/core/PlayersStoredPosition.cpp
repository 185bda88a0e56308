#include "game/core/PlayersStoredPosition.h"

#include "engine/scene/GameObject.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneInfo.h"

namespace gw {

void PlayersStoredPosition::Awake() {
    // A vector with any key missing was never stored whole (older versions wrote the keys
    // one by one, and a crash could leave "sv_pos" with x alone): the scene's placement stands.
    auto whole = [](const Vector3Int& v) { return v.x != kNever && v.y != kNever && v.z != kNever; };
    Vector3Int p = storedPos.value();
    if (!whole(p)) return;
    Vector3Int r = storedRotation.value();
    // A ship floats where the scene put it on the sea: the stored height is not trusted.
    transform().SetPosition(Vector3(static_cast<float>(p.x), transform().position().y, static_cast<float>(p.z)));
    if (whole(r)) transform().SetRotation(Quat::Euler(Vector3(r)));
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
    PlayerData::Batch batch;   // position and heading are one value: a crash keeps both old or both new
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
