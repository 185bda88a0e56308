#pragma once
// ParamLeftRightEditor: steps one flag setting through a picture catalogue with two buttons,
// by position and round at the ends. It stores what it shows, owned or not: an editor of the
// same setting beside it (the emblem strip) offers the purchase and puts back the last owned
// choice when it closes.
#include "engine/scene/Component.h"

namespace gw {

class IconsFactory;
class PlayerDataValueInt;

class ParamLeftRightEditor : public Component {
public:
    int paramType = 0;                          // 1 detail, 2 detail colour, 3 emblem, 4 emblem colour, else the flag colour
    const IconsFactory* itemsFactory = nullptr; // run asset
    PlayerDataValueInt* storage = nullptr;      // resolved when created

    void Awake() override;
    void OnLeft();                              // the previous item, the last after the first
    void OnRight();                             // the next item, the first after the last
};

}  // namespace gw
