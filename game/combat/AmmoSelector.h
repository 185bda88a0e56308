#pragma once
// AmmoSelector: the HUD's choice of what the fire buttons load: the cannon ball, the fire
// ball or the chain shot. A tap on a choice hands its projectile to the manual buttons
// (ChangeBullet) and marks it; auto-fire keeps its own balls. The ammunition key cycles them.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace gw {

class Button;
class ShipCannonBullet;
class ShipFireManualButtons;

class AmmoSelector : public Component {
public:
    struct Choice {
        Ref<Button> button;
        TemplateRef<ShipCannonBullet> bullet;
        Ref<GameObject> selectedMark;    // shown on the chosen one
    };
    std::vector<Choice> choices;
    Ref<ShipFireManualButtons> target;   // may be null: the choice is only shown
    int selected = 0;

    void Select(int index);              // out of range: nothing
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;              // the ammunition key (R, a pad's X) steps to the next choice

private:
    std::vector<EventToken> tokens_;
};

}  // namespace gw
