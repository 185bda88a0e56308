#pragma once
// Three stored integers on the keys name+"X", name+"Y" and name+"Z".
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace gw {

class PlayerDataValueVector3Int {
public:
    PlayerDataValueVector3Int(std::string storageName, Vector3Int defaultValue, std::function<void()> fn = {});
    Vector3Int value();                              // cached vector, loaded on first read (X, Y, Z in order)
    void SetValue(const Vector3Int& v);              // three writes in one batch, then onChanged once
    void AssignVec3(const Vector3& v);               // each component rounded half to even, then SetValue
    PlayerDataValueVector3Int& operator=(const Vector3Int& v) {
        SetValue(v);
        return *this;
    }
    operator Vector3Int() { return value(); }

    Event<> onChanged;
    Vector3Int cached{0};
    bool isInited = false;
    std::string paramName;
    Vector3Int defaultValue;
};

}  // namespace gw
