#pragma once
// IslandCaptureRewardTrigger: pays every island the player captures through the reward
// window (the beaten faction's flag and the full reward when it was that faction's last
// island), and once in the player's life, with every island held, the all-islands reward.
// A reward is owed from the capture until it is paid: one left unpaid when a run ends is
// offered again at the next start.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class IslandCapturable;
class IslandCaptureRewardWindow;

class IslandCaptureRewardTrigger : public Component {
public:
    Ref<IslandCaptureRewardWindow> window;             // the reward for one island
    Ref<IslandCaptureRewardWindow> windowAllIslands;   // the reward for all of them

    int32_t allIslandsSkill = 15;                      // the all-islands reward's level
    int32_t allIslandsMultiplier = 5;                  // and how many times over it pays

    // The island whose reward is shown and not yet paid ("" when none).
    static constexpr const char* kPendingKey = "capture_reward";

    void CheckAllIslandsCaptured();                    // offer the all-islands reward if it is due
    void OnIslandCaptured(IslandCapturable* island);
    void OfferReward(IslandCapturable* island);        // the island's reward in the window

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken token_ = 0;
};

}  // namespace gw
