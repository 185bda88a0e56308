#pragma once
// BackButtonProcessor: one per scene. When the back key goes down it casts the most
// important registered BackButton: the highest priority, and of equal priorities the one
// registered first. When the game loses focus (minimised) it casts the active button if
// that one asks for it (the HUD's pause button does, so the game pauses).
//
// The list of registered buttons belongs to the run, in order of registration, without
// duplicates; a back button joins it while it is enabled.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class BackButton;

class BackButtonProcessor : public Component {
public:
    bool pauseOnMinimized = true;   // cast the active button on losing focus, if it asks

    void Update() override;                         // the back key of this frame
    void OnApplicationFocus(bool focused) override;

    void QuitApplication();                         // log "!!QuitApplication!!" and end the game

    static void RegisterButton(BackButton* button);     // once; a second call does nothing
    static void UnregisterButton(BackButton* button);
    static BackButton* ActiveButton();                  // the one the back key would cast, may be null
    static std::vector<BackButton*> buttons();          // the registered ones, in order of registration
};

}  // namespace gw
