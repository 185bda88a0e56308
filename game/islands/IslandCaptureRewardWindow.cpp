/*
 * Draws an island's reward, shows it and pays it out once. ShowReward fills the totals and the
 * lines from the loot table and marks the reward unpaid; RecieveReward pays from those same
 * totals, so the player gets what was shown, times the button's factor. The giver sets paidWith
 * before the payment, since it is handed over together with the goods.
 */
#include "game/islands/IslandCaptureRewardWindow.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/Purchase.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/islands/IslandCapturable.h"
#include "game/rewards/RewardsStars.h"
#include "game/ui/PopupWindow.h"

namespace gw {

PopupWindow* IslandCaptureRewardWindow::Window() {
    if (!_window) _window = GetComponent<PopupWindow>();
    return _window.get();
}

void IslandCaptureRewardWindow::AddLine(const std::string& icon, int32_t amount) {
    // Without a template no line is shown, but the totals are untouched and are still paid.
    if (!itemLineTemplate) return;
    Transform* parent = itemsHolder ? &itemsHolder->transform() : &transform();
    GameObject* go = Instantiate(*itemLineTemplate, parent);
    auto* line = go ? go->GetComponent<ParamInterfaceCostLine>() : nullptr;
    if (!line) return;
    line->Init(icon, amount);
    itemsList.emplace_back(line);
}

void IslandCaptureRewardWindow::ShowReward(int32_t s, const Faction* f, int32_t m) {
    if (PlayersFlagPreviewImages* fl = flag.get()) {
        if (!f) {
            fl->gameObject().SetActive(false);
        } else {
            fl->gameObject().SetActive(true);
            fl->SetFaction(f);
        }
    }
    if (f) s = 15;   // the faction's last island: the full reward
    // Lines of the previous reward go first, or they would stay beside the new ones.
    for (const auto& l : itemsList)
        if (ParamInterfaceCostLine* line = l.get()) Destroy(&line->gameObject());
    itemsList.clear();
    if (PopupWindow* w = Window()) w->Show();
    if (RewardsStars* st = stars.get()) st->ShowStars(IslandCapturable::GetStarsCount(s));

    totalResources.clear();
    totalGold = 0;
    int32_t draws = 0;
    for (int32_t i = 0; dropCalculator && i < dropsCount; ++i, ++draws) {
        int32_t g = 0;
        const std::vector<ResourceValue> drawn = dropCalculator->GetResourcesByShipLvl(s, g);
        // The multiplier is applied to each draw: 100 gold in each of three draws with m = 5 gives
        // 500 a draw and 1500 in all. Saturated sums stop at the integer limit instead of wrapping
        // to a negative reward.
        totalGold = Mathf::AddSaturated(totalGold, Mathf::MulSaturated(g, m));
        for (const ResourceValue& v : drawn) {
            const int32_t amount = Mathf::MulSaturated(v.count, m);
            // Draws of the same kind are merged, so each kind gets a single line and a single
            // payment.
            auto same = std::find_if(totalResources.begin(), totalResources.end(),
                                     [&](const ResourceValue& e) { return e.resource == v.resource; });
            if (same != totalResources.end()) same->count = Mathf::AddSaturated(same->count, amount);
            else totalResources.push_back({v.resource, amount});
        }
    }
    if (draws > 0 && totalGold > 0) AddLine(goldIcon, totalGold);
    std::stable_sort(totalResources.begin(), totalResources.end(), [](const ResourceValue& a, const ResourceValue& b) {
        // An entry without a resource sorts under an empty id, ahead of the named kinds.
        const std::string ia = a.resource ? a.resource->id : std::string(), ib = b.resource ? b.resource->id : std::string();
        return ia < ib;
    });
    for (const ResourceValue& v : totalResources) AddLine(v.resource && !v.resource->icon.empty() ? v.resource->icon : goldIcon, v.count);
    paid_ = false;
}

void IslandCaptureRewardWindow::RecieveReward(int32_t k) {
    // Once per reward: a second press while the window closes must not pay again.
    if (!paid_) {
        // Set before the payment runs, so a call back into this method during it cannot pay twice.
        paid_ = true;
        // The totals already hold ShowReward's multiplier, so m = 5 taken with k = 2 pays ten
        // times the draw. The entry with a null resource carries the gold.
        Purchase reward{.receive = {{nullptr, Mathf::MulSaturated(k, totalGold)}}, .goods = paidWith};
        for (const ResourceValue& v : totalResources) reward.receive.push_back({v.resource, Mathf::MulSaturated(k, v.count)});
        reward.Make();
    }
    if (PopupWindow* w = Window(); w && w->IsOpen()) w->HideWindow();
}

}  // namespace gw
