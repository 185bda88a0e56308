#pragma once
// StartSceneTrigger: plays the introduction once per installation. A frame after it starts
// it raises onShowScene if the stored "isStartSceneShowed" is still false (and sets it),
// then deactivates its own object either way.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class PlayerDataValueBool;

class StartSceneTrigger : public Component {
public:
    Action onShowScene;   // starts the introduction

    void Start() override;

    static PlayerDataValueBool& isStartSceneShowed();   // the stored flag, false until the first start

private:
    Routine Run();
};

}  // namespace gw
