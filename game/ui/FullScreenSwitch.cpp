/*
 * Keeps a stored 0 or 1 and the screen's mode in step: Toggle changes the screen, then the store,
 * then the two pictures, which are set from the screen and not from the stored number.
 */
#include "game/ui/FullScreenSwitch.h"

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/PlayerData.h"

namespace gw {
namespace {
constexpr const char* kKey = "fullScreen";
}  // namespace

void FullScreenSwitch::Refresh() {
    bool on = Screen::fullScreen();
    if (GameObject* g = btnEnabled.get(); g && g->activeSelf() != on) g->SetActive(on);
    if (GameObject* g = btnDisabled.get(); g && g->activeSelf() == on) g->SetActive(!on);
}

void FullScreenSwitch::Toggle() {
    bool on = !Screen::fullScreen();
    Screen::SetFullScreen(on);
    PlayerData::SetInt(kKey, on ? 1 : 0);
    Refresh();
}

void FullScreenSwitch::ApplyStored() {
    // With nothing stored, or a stored 0, the screen mode is left as it is.
    if (PlayerData::GetInt(kKey, 0) == 1) Screen::SetFullScreen(true);
}

}  // namespace gw
