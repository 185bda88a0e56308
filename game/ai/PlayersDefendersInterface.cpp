/*
 * Sells the player's escorts one at a time and switches the panel's buttons and hull rows to match
 * the stored settings. Ownership is not kept here but read from the stored count on each refresh.
 * While enabled, the panel listens to that count and both hull values, and a change to one of them
 * redraws both groups.
 */
#include "game/ai/PlayersDefendersInterface.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ai/PlayersDefenders.h"
#include "game/core/PlayerSettings.h"
#include "game/core/Purchase.h"
#include "game/economy/ParamInterfaceItem.h"

namespace gw {

void PlayersDefendersInterface::OnEnable() {
    if (Text* t = costH1.get()) t->text = std::to_string(helper1.cost);
    if (Text* t = costH2.get()) t->text = std::to_string(helper2.cost);
    PlayerSettings::Table& s = PlayerSettings::Get();
    countToken_ = s.helpersCount.onChanged.Subscribe([this] { Refresh(); });
    hull1Token_ = s.helper1Hull.onChanged.Subscribe([this] { Refresh(); });
    hull2Token_ = s.helper2Hull.onChanged.Subscribe([this] { Refresh(); });
    // Catches up with changes made while the panel was disabled and unsubscribed.
    Refresh();
}

void PlayersDefendersInterface::OnDisable() {
    PlayerSettings::Table& s = PlayerSettings::Get();
    s.helpersCount.onChanged.Unsubscribe(countToken_);
    s.helper1Hull.onChanged.Unsubscribe(hull1Token_);
    s.helper2Hull.onChanged.Unsubscribe(hull2Token_);
    countToken_ = hull1Token_ = hull2Token_ = 0;
}

void PlayersDefendersInterface::RefreshGroup(ObjectsGroup& g, bool owned) {
    if (GameObject* b = g.btnUpgade.get()) b->SetActive(owned);
    if (GameObject* b = g.btnUnlock.get()) b->SetActive(!owned);
    ParamInterfaceItem* item = g.itemEditor.get();
    // A missing row counts as not upgradable, so the level text hides.
    if (GameObject* l = g.levelText.get()) l->SetActive(owned && item && item->IsUpgradable());
}

// Escorts are owned in order, so the count alone decides: at 1, the first group offers its upgrade
// and the second its unlock.
void PlayersDefendersInterface::Refresh() {
    const int32_t count = PlayersDefenders::HelpersCount();
    RefreshGroup(helper1, count > 0);
    RefreshGroup(helper2, count > 1);
    if (GameObject* b = btnUpgradeH2.get()) b->SetActive(count > 0);
}

void PlayersDefendersInterface::IncrementHelpersCount() {
    const int32_t count = PlayersDefenders::HelpersCount();
    if (count >= PlayersDefenders::kEscorts) return;   // both bought: there is nothing more to sell
    // Count 0 takes the first escort's cost, count 1 the second's.
    const int32_t price = count >= 1 ? helper2.cost : helper1.cost;
    // The price and the escort land together, or neither.
    if (!Purchase{.gold = price, .goods = [count] { PlayerSettings::Get().helpersCount.SetValue(count + 1); }}.Make()) return;
    Refresh();
}

}  // namespace gw
