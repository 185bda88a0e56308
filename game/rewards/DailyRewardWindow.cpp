/*
 * Runs the daily reward from the opening of its popup to the payment. The popup's show event fixes
 * today's entry and the next day count, then draws lamps and rows; RecieveReward later pays from
 * those same values and stores the count with the next due moment. Two routines then close the
 * popup and, at the middle or end of the cycle, raise the bonus event. The bonus has its own pair
 * of steps: FillDRewards builds the preview and arms the payment, and the RecieveWeeklyReward
 * overload without arguments pays it.
 */
#include "game/rewards/DailyRewardWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerSettings.h"
#include "game/core/Purchase.h"
#include "game/economy/CargoResource.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/environment/SoundsManager.h"
#include "game/rewards/DailyRewardBulb.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/ui/PopupWindow.h"

namespace gw {

std::string DailyRewardWindow::IconOf(const Reward& r) const {
    if (r.resource && !r.resource->icon.empty()) return r.resource->icon;
    return goldIcon;
}

void DailyRewardWindow::Awake() {
    if (!dailyBulbTemplate) return;
    Transform* holder = bulbsHolder ? &bulbsHolder->transform() : &transform();
    for (int i = 0; i < kBulbs; ++i) {
        GameObject* b = Instantiate(*dailyBulbTemplate, holder);
        if (!b) continue;
        if (auto* bulb = b->GetComponent<DailyRewardBulb>()) {
            bulb->SetLigthState(false);
            bulbs.emplace_back(bulb);
        }
    }
}

void DailyRewardWindow::Start() {
    if (!rewardItemTemplate || !holderD7) return;
    for (const Reward& r : rewards) {
        GameObject* line = Instantiate(*rewardItemTemplate, &holderD7->transform());
        if (auto* l = line ? line->GetComponent<ParamInterfaceCostLine>() : nullptr) l->Init(IconOf(r), r.amount);
    }
}

void DailyRewardWindow::OnEnable() {
    PopupWindow* w = popupWindow.get();
    if (!w) return;
    showToken_ = w->on_show.Subscribe([this] { OnWindowShow(); });
    // Hiding is what ends an opening: until this event OnWindowShow ignores further shows and
    // keeps the day it chose.
    hiddenToken_ = w->on_hidden.Subscribe([this] { opened_ = false; });
}

void DailyRewardWindow::OnDisable() {
    if (PopupWindow* w = popupWindow.get()) {
        w->on_show.Unsubscribe(showToken_);
        w->on_hidden.Unsubscribe(hiddenToken_);
    }
    showToken_ = hiddenToken_ = 0;
}

void DailyRewardWindow::OnWindowShow() {
    // A second Show of a window already open is not a new day.
    if (opened_ || rewards.empty()) return;
    opened_ = true;
    rewardTaken_ = false;
    // Nothing is stored yet: the day counts as taken once its reward is paid, so a run that
    // ends with the window open offers the same day again.
    const int32_t c = Mathf::Clamp(daysCount.value(), 0, kBulbs - 1);   // a stored value out of the cycle starts it again
    // The list repeats within the cycle: with seven rewards, c = 9 gives entry 2 and a next count
    // of 10. The last day, c = 29, gives entry 1 and a next count of 0, which stands for a full
    // cycle.
    currentRewardIndex = c % static_cast<int32_t>(rewards.size());
    currentReward = rewards[static_cast<size_t>(currentRewardIndex)];
    nextDay_ = (c + 1) % kBulbs;
    // c counts the days before this one, so at c = 14 the fifteenth day is the one on show and the
    // icon still stands.
    if (GameObject* icon = iconD15.get()) icon->SetActive(c < 15);
    RefreshView(nextDay_);
}

Routine DailyRewardWindow::DelayedBonus() {
    co_await Wait::RealSeconds(kBonusDelay);
    // RecieveReward starts this routine just for a next count of 15 or 0, so the other branch is
    // the end of the cycle.
    if (daysCount.value() == 15) onRewardD15.Raise();
    else onRewardD30.Raise();
}

void DailyRewardWindow::RefreshView(int32_t count) {
    // The count passed in already includes today: 10 lights lamps 0 to 9 before the reward is
    // taken. Zero lights the whole row, since the thirtieth day wraps to it.
    for (size_t i = 0; i < bulbs.size(); ++i)
        if (DailyRewardBulb* b = bulbs[i].get()) b->SetLigthState(static_cast<int32_t>(i) < count || count == 0);
    for (size_t d = 0; d < rewards.size() && d < items.size(); ++d) {
        DailyRewardItem* row = items[d].get();
        if (!row) continue;
        const auto di = static_cast<int32_t>(d);
        // Rows are compared by place in the list, not by day of the cycle, so they start over
        // whenever the list repeats.
        const DailyRewardItem::ItemState s = di < currentRewardIndex    ? DailyRewardItem::STATE_RECIEVED
                                             : di == currentRewardIndex ? DailyRewardItem::STATE_CURRENT
                                                                        : DailyRewardItem::STATE_FUTURE;
        row->Init(s, IconOf(rewards[d]), rewards[d].amount);
    }
}

void DailyRewardWindow::PlayRecieve() {
    if (!clipRecieve) return;
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(clipRecieve);
}

void DailyRewardWindow::RecieveReward(int32_t m) {
    // Once per opening: a second press while the window closes must not pay again.
    if (rewardTaken_ || rewards.empty()) return;
    rewardTaken_ = true;
    // The day's reward (the whole list on the last day of the week), the next due moment
    // and the day count land in one write.
    Purchase day;
    // With seven rewards, entry 6 pays all seven, its own amount included; it isn't paid a second
    // time on top.
    const bool weekly = currentRewardIndex == static_cast<int32_t>(rewards.size()) - 1;
    for (const Reward& r : weekly ? rewards : std::vector<Reward>{currentReward})
        day.receive.push_back({r.resource, Mathf::MulSaturated(m, r.amount)});
    const int32_t next = nextDay_;
    const int64_t due = IngameTime::Now() + refreshTimeout;
    // The count and due moment are captured as values fixed at this press, independent of what
    // nextDay_ holds later.
    day.goods = [this, next, due] {
        PlayerSettings::Get().dailyRewardTimeout.SetValue(due);
        daysCount.SetValue(next);
    };
    day.Make();
    PlayRecieve();
    if (static_cast<size_t>(currentRewardIndex) < items.size())
        if (DailyRewardItem* row = items[static_cast<size_t>(currentRewardIndex)].get()) row->PlayMarkAnimation();
    if (next == 15 || next == 0) {
        onRewardDPrepare.Raise();
        StartRoutine(DelayedBonus());
    }
    // When both routines run, the popup closes after 1.5 seconds and the bonus follows a second
    // later, with the window already hidden.
    StartRoutine(DelayedHide());
}

Routine DailyRewardWindow::DelayedHide() {
    co_await Wait::RealSeconds(kHideDelay);
    // The popup may have been closed or destroyed during the wait, so it is looked up again here.
    if (PopupWindow* w = popupWindow.get(); w && w->IsOpen()) w->HideWindow();
}

void DailyRewardWindow::RecieveWeeklyReward(int32_t m) {
    Purchase bonus;   // the whole list lands in one write
    for (const Reward& r : rewards) bonus.receive.push_back({r.resource, Mathf::MulSaturated(m, r.amount)});
    bonus.Make();
    PlayRecieve();
}

void DailyRewardWindow::RecieveWeeklyReward() {
    if (!bonusPending_) return;
    // Cleared before paying, so a repeated call pays nothing until FillDRewards arms the bonus
    // again.
    bonusPending_ = false;
    RecieveWeeklyReward(currentDRewardMultiplier);
}

void DailyRewardWindow::FillDRewards(int32_t m) {
    for (const auto& l : itemsD15)
        if (ParamInterfaceCostLine* line = l.get()) Destroy(&line->gameObject());
    itemsD15.clear();
    // The multiplier and the pending flag are set before the template check, so the bonus can be
    // paid even when no preview can be built.
    currentDRewardMultiplier = m;
    bonusPending_ = true;
    if (!rewardItemTemplate || !rewardD15) return;
    for (const Reward& r : rewards) {
        GameObject* line = Instantiate(*rewardItemTemplate, &rewardD15->transform());
        auto* l = line ? line->GetComponent<ParamInterfaceCostLine>() : nullptr;
        if (!l) continue;
        l->Init(IconOf(r), Mathf::MulSaturated(m, r.amount));
        itemsD15.emplace_back(l);
    }
}

}  // namespace gw
