#pragma once
// IslandDefenceInfo: the defence panel shown while the player is in an island's capture
// zone: the island's name, its stars, its holder's flag and the live ship and tower counts,
// refreshed on every defender lost. It hides once the defence is gone or the player leaves.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace gw {

class ActionGameSpawnDefenders;
class PlayersFlagPreviewImages;
class IslandCapturable;
class Text;

class IslandDefenceInfo : public Component {
public:
    Ref<GameObject> stateDisplay;          // the panel
    Ref<Text> islandTitle;                 // the island's name (its title key, translated)
    Ref<Text> shipsCount, towersCount;
    std::vector<Ref<GameObject>> stars;    // star i shown when the island has more than i stars
    Ref<PlayersFlagPreviewImages> flag;    // the flag of the island's actual faction
    Ref<IslandCapturable> zone;            // the island shown, or null

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnter(IslandCapturable* island);
    void OnExit(IslandCapturable* island);
    void Unfollow();
    void Show(bool show);
    EventToken enterToken_ = 0, exitToken_ = 0, shipToken_ = 0;
    Ref<ActionGameSpawnDefenders> followed_;
};

}  // namespace gw
