#pragma once
// FullScreenSwitch: the settings window's full-screen switch. btnEnabled shows while the
// game fills the screen, btnDisabled while it runs in a window (F11 switches too, so the
// pictures follow the screen itself); Toggle switches and stores the choice, which the
// next start applies (ApplyStored).
#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class FullScreenSwitch : public Component {
public:
    Ref<GameObject> btnEnabled;
    Ref<GameObject> btnDisabled;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Toggle();

    static void ApplyStored();   // start-up: full screen if the player chose it last time

private:
    void Refresh();
};

}  // namespace gw
