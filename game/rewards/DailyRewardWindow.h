#pragma once
// DailyRewardWindow: the daily reward. Each opening of its window counts one day of a
// thirty-day cycle (a missed calendar day resets nothing), marks today's entry of a short
// reward list and lights one more lamp; taking it pays today's entry, and the last entry
// of the list pays the whole list. The fifteenth and thirtieth openings raise a bonus.
//
// The component sits on an always-active holder and follows its popup's openings, so the
// delayed bonus and the delayed close run on even while the window is hidden.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/core/PlayerDataValueInt.h"

namespace gw {

class AudioClip;
class CargoResource;
class DailyRewardBulb;
class DailyRewardItem;
class ParamInterfaceCostLine;
class PopupWindow;
class Template;

// One entry of the reward list: an amount of a cargo kind, or of gold when it has none.
struct Reward {
    CargoResource* resource = nullptr;   // may be null: gold
    int32_t amount = 0;
};

class DailyRewardWindow : public Component {
public:
    static constexpr int kBulbs = 30;              // days of one cycle
    static constexpr float kBonusDelay = 2.5f;     // real seconds from the bonus preparation to the bonus
    static constexpr float kHideDelay = 1.5f;      // real seconds from taking the reward to the close

    // --- editor fields ---
    const Template* dailyItemTemplate = nullptr;   // rows are content, placed in the window (items)
    const Template* dailyBulbTemplate = nullptr;   // root carries a DailyRewardBulb
    Ref<GameObject> bulbsHolder;
    std::string goldIcon = "icon_gold";            // gold and kinds without an icon
    int32_t refreshTimeout = 43200;                // seconds from an opening to the next due moment
    std::shared_ptr<AudioClip> clipRecieve;        // may be null
    Ref<PopupWindow> popupWindow;
    std::vector<Reward> rewards;                   // in day order; must not be empty
    std::vector<Ref<DailyRewardItem>> items;       // one row per reward, in the same order
    Ref<GameObject> holderD7;                      // the preview of the list, built once
    const Template* rewardItemTemplate = nullptr;  // root carries a ParamInterfaceCostLine
    Ref<GameObject> rewardD15;                     // where the bonus preview is built
    Ref<GameObject> iconD15;                       // shown while the fifteenth day is ahead
    Action onRewardDPrepare, onRewardD15, onRewardD30;

    // --- state ---
    PlayerDataValueInt daysCount{"dailyCount", 0};
    Reward currentReward;
    int32_t currentRewardIndex = 0;
    int32_t currentDRewardMultiplier = 1;
    std::vector<Ref<ParamInterfaceCostLine>> itemsD15;
    std::vector<Ref<DailyRewardBulb>> bulbs;

    void RecieveReward(int32_t multiplier);        // pay today's entry (once per opening)
    void FillDRewards(int32_t multiplier);         // build the bonus preview
    void RecieveWeeklyReward(int32_t multiplier);  // pay the whole list
    void RecieveWeeklyReward();                    // the bonus: the whole list × the preview's multiplier, once per preview
    std::string IconOf(const Reward& r) const;     // the kind's icon, else goldIcon

    bool rewardTaken() const { return rewardTaken_; }
    bool bonusPending() const { return bonusPending_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWindowShow();
    void RefreshView(int32_t count);
    void PlayRecieve();
    Routine DelayedBonus();
    Routine DelayedHide();

    EventToken showToken_ = 0, hiddenToken_ = 0;
    bool opened_ = false;          // counted this opening; cleared when the window has hidden
    bool rewardTaken_ = true;      // nothing to take before the first opening
    int32_t nextDay_ = 0;          // the day count once this opening's reward is paid
    bool bonusPending_ = false;
};

}  // namespace gw
