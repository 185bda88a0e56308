#pragma once
// ReplaysSwitch: the settings window's "Keep replays" switch. The game keeps the last sessions
// in the window beside the store for replay (bug reports) while the stored "keepReplays" is 1
// (the default); switched off, the session under way stops being kept and no new one is.
#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class ReplaysSwitch : public Component {
public:
    static constexpr const char* kKey = "keepReplays";
    Ref<GameObject> btnEnabled;
    Ref<GameObject> btnDisabled;

    void OnEnable() override { Refresh(); }
    void Toggle();                    // switch and store the choice

    static bool KeepReplays();        // the stored choice

private:
    void Refresh();
};

}  // namespace gw
