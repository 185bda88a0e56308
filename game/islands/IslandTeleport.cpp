#include "game/islands/IslandTeleport.h"

#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void IslandTeleport::Awake() { EnsureFlag(); }

void IslandTeleport::EnsureFlag() const {
    // Made when the teleport is created; a caller before that (a test, a map built in the
    // same frame) gets the same stored value.
    if (!isTeleportVisited) isTeleportVisited = std::make_unique<PlayerDataValueBool>("tp_" + id);
}

void IslandTeleport::OnTeleportZoneEnter() {
    EnsureFlag();
    isTeleportVisited->SetValue(true);   // stored again even when it already was
    onTeleportVisited.Raise();
    SceneInfo::OnTeleportZoneEnter(this);
}

void IslandTeleport::OnTeleportZoneExit() { SceneInfo::OnTeleportZoneExit(this); }

bool IslandTeleport::GetIsTeleportVisited() const {
    if (isVisitedByDefault) return true;
    EnsureFlag();
    return isTeleportVisited->value();
}

Vector3 IslandTeleport::GetSpawnPos() const {
    return spawnPos ? spawnPos->transform().position() : transform().position();
}

Quaternion IslandTeleport::GetSpawnRotation() const {
    return spawnPos ? spawnPos->transform().rotation() : transform().rotation();
}

Vector3 IslandTeleport::GetTeleportButtonPosition() const {
    return buttonHolder ? buttonHolder->transform().position() : transform().position();
}

}  // namespace gw
