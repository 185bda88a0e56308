#pragma once
// DifficultySwitch: the settings window's difficulty button. It shows the chosen level
// (Easy, Normal, Hard, in the player's language); each press steps to the next one, round
// again after Hard, and stores it at once.
#include "engine/scene/Component.h"

namespace gw {

class Text;

class DifficultySwitch : public Component {
public:
    Ref<Text> label;   // the level's name on the button

    void OnEnable() override { Refresh(); }
    void Next();       // the next level, stored
    void Refresh();    // the label follows the stored level
};

}  // namespace gw
