/*
 * Taps, the ammunition key and start-up all end in Select, which moves the mark and hands the
 * bullet to the target. Button subscriptions last from OnEnable to OnDisable, with tokens_ indexed
 * like choices.
 */
#include "game/combat/AmmoSelector.h"

#include "engine/ui/Button.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/ui/Controls.h"
#include "game/ui/PopupWindow.h"

#include <algorithm>

namespace gw {

void AmmoSelector::Select(int index) {
    if (index < 0 || index >= static_cast<int>(choices.size())) return;
    selected = index;
    for (size_t i = 0; i < choices.size(); ++i)
        if (GameObject* m = choices[i].selectedMark.get()) m->SetActive(static_cast<int>(i) == index);
    if (ShipFireManualButtons* t = target.get()) t->ChangeBullet(choices[static_cast<size_t>(index)].bullet.get());
}

void AmmoSelector::OnEnable() {
    // Choices without a button keep a 0 here, so the indices still match.
    tokens_.assign(choices.size(), 0);
    for (size_t i = 0; i < choices.size(); ++i)
        if (Button* b = choices[i].button.get())
            tokens_[i] = b->onClick.Subscribe([this, i] { Select(static_cast<int>(i)); });
}

void AmmoSelector::OnDisable() {
    // The second bound covers choices added since OnEnable, which have no token.
    for (size_t i = 0; i < choices.size() && i < tokens_.size(); ++i)
        if (Button* b = choices[i].button.get()) b->onClick.Unsubscribe(tokens_[i]);
    tokens_.clear();
}

void AmmoSelector::Start() { Select(selected); }

void AmmoSelector::Update() {
    // The ammunition key steps to the next choice, pressing its button as a tap does.
    if (choices.empty() || !Controls::Pressed(GameAction::Ammo) || !PopupWindow::OpenWindows().empty()) return;
    // Wraps round: with three choices, 2 gives (2 + 1) % 3 = 0; a negative selected counts as 0.
    const size_t next = (static_cast<size_t>(std::max(0, selected)) + 1) % choices.size();
    // A missing or non-interactable button doesn't stop the key: Select is then called directly.
    if (Button* b = choices[next].button.get(); b && b->IsInteractable()) b->Click();
    else Select(static_cast<int>(next));
}

}  // namespace gw
