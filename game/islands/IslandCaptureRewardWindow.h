#pragma once
// IslandCaptureRewardWindow: the reward for an island taken: one to three stars, the beaten
// faction's flag when that was its last island, and gold and cargo drawn from a loot table,
// the gold line first and the cargo by kind. The player takes it once or twice (two buttons).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CargoResource.h"

namespace gw {

class CargoDropCalculator;
class Faction;
class ParamInterfaceCostLine;
class PlayersFlagPreviewImages;
class PopupWindow;
class RewardsStars;
class Template;

class IslandCaptureRewardWindow : public Component {
public:
    // --- editor fields ---
    Ref<GameObject> itemsHolder;                   // parent of the reward lines
    Ref<RewardsStars> stars;                       // may be null
    const Template* itemLineTemplate = nullptr;    // root carries a ParamInterfaceCostLine
    int32_t dropsCount = 3;                        // loot draws per reward
    std::string goldIcon = "icon_gold";
    Ref<PlayersFlagPreviewImages> flag;            // may be null
    const CargoDropCalculator* dropCalculator = nullptr;   // run asset, may be null (nothing drawn)

    // --- state ---
    std::vector<Ref<ParamInterfaceCostLine>> itemsList;
    std::vector<ResourceValue> totalResources;     // one entry per kind, by kind id
    int32_t totalGold = 0;
    Ref<PopupWindow> _window;                      // the popup on this object, found on first use
    std::function<void()> paidWith;                // the giver's bookkeeping, written with the payment

    void ShowReward(int32_t shipSkill, const Faction* faction, int32_t multiplier);
    void RecieveReward(int32_t multiplier);        // pay multiplier × the reward, once, and close
    void RecieveRewardX2() { RecieveReward(2); }
    bool paid() const { return paid_; }
    bool offered() const { return !paid_; }        // a reward is shown and not yet taken

private:
    PopupWindow* Window();
    void AddLine(const std::string& icon, int32_t amount);
    bool paid_ = true;   // nothing to pay before the first reward
};

}  // namespace gw
