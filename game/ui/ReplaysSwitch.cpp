/*
 * Flips a stored number that counts as on unless it is 0, and shows one of two objects to match;
 * Refresh reads the store again each time, as no copy is kept.
 */
#include "game/ui/ReplaysSwitch.h"

#include "engine/scene/GameObject.h"
#include "game/core/PlayerData.h"

namespace gw {

bool ReplaysSwitch::KeepReplays() { return PlayerData::GetInt(kKey, 1) != 0; }

void ReplaysSwitch::Refresh() {
    const bool on = KeepReplays();
    if (GameObject* g = btnEnabled.get(); g && g->activeSelf() != on) g->SetActive(on);
    if (GameObject* g = btnDisabled.get(); g && g->activeSelf() == on) g->SetActive(!on);
}

void ReplaysSwitch::Toggle() {
    PlayerData::SetInt(kKey, KeepReplays() ? 0 : 1);
    Refresh();
}

}  // namespace gw
