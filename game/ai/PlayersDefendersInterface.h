#pragma once
// PlayersDefendersInterface: the escorts' panel of the shipyard: for each escort an unlock
// button with its price while it is not bought, its hull upgrade row once it is.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class ParamInterfaceItem;
class Text;

class PlayersDefendersInterface : public Component {
public:
    struct ObjectsGroup {
        int32_t cost = 100000;                 // gold
        Ref<ParamInterfaceItem> itemEditor;    // the hull upgrade row
        Ref<GameObject> levelText;             // the level and the progress, shown while it can be upgraded
        Ref<GameObject> btnUpgade;
        Ref<GameObject> btnUnlock;
    };
    ObjectsGroup helper1, helper2;
    Ref<Text> costH1, costH2;                  // the two prices
    Ref<GameObject> btnUpgradeH2;              // the second escort's controls: hidden until the first is bought

    void IncrementHelpersCount();              // buy the next escort
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshGroup(ObjectsGroup& g, bool owned);
    EventToken countToken_ = 0, hull1Token_ = 0, hull2Token_ = 0;
};

}  // namespace gw
