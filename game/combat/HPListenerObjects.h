#pragma once
// HPListenerObjects: damage smoke and fire in a ship's model, shown group by group as the
// hit points fall below each group's threshold.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/combat/IHPListener.h"

namespace gw {

class HPListenerObjects : public Component, public IHPListener {
public:
    struct ObjectsGroup {
        Ref<GameObject> obj;      // may be null
        float maxHP = 1.0f;       // shown while the relative hit points are at or below this
    };
    std::vector<ObjectsGroup> objectsGroups;
    float storedHP = 1.0f;
    bool realTime = false;        // the effects under it run on real time (through a pause)

    void OnHPChanged(float relativeHP) override;
    void Hide() override;
    void Show() override;
    void SetRealTime(bool realTime) override;
};

}  // namespace gw
