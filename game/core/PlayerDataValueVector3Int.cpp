/*
 * Keeps a vector of three integers as three keys behind one cache: the first read gathers them, a
 * set writes them in one batch and raises onChanged once.
 */
#include "game/core/PlayerDataValueVector3Int.h"

#include "game/core/PlayerData.h"

namespace gw {

PlayerDataValueVector3Int::PlayerDataValueVector3Int(std::string storageName, Vector3Int def, std::function<void()> fn)
    : paramName(std::move(storageName)), defaultValue(def) {
    if (fn) onChanged.Subscribe(std::move(fn));
}

Vector3Int PlayerDataValueVector3Int::value() {
    if (!isInited) {
        isInited = true;
        // Each key falls back on its own, so a partly stored vector mixes stored and default
        // parts.
        cached.x = PlayerData::GetInt(paramName + "X", defaultValue.x);
        cached.y = PlayerData::GetInt(paramName + "Y", defaultValue.y);
        cached.z = PlayerData::GetInt(paramName + "Z", defaultValue.z);
    }
    return cached;
}

void PlayerDataValueVector3Int::SetValue(const Vector3Int& v) {
    cached = v;
    isInited = true;
    {
        PlayerData::Batch batch;   // the three keys land together or not at all
        PlayerData::SetInt(paramName + "X", v.x);
        PlayerData::SetInt(paramName + "Y", v.y);
        PlayerData::SetInt(paramName + "Z", v.z);
    }
    // Raised after the batch's block has closed, so without an enclosing Batch the three keys are
    // already committed.
    onChanged.Raise();
}

void PlayerDataValueVector3Int::AssignVec3(const Vector3& v) {
    // A component of 2.5 is stored as 2 and one of 3.5 as 4.
    SetValue(Vector3Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)));
}

}  // namespace gw
