#pragma once
// IslandAssault: the battle of the island assault scene. When it starts it calls out the
// island's towers and defenders at the stored skill; sinking them all wins (the island's
// success flag stored true), losing the ship loses (false), and leaving before the end counts
// as a loss. Won or lost, a window offers the way back to the sea, which reloads it.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class ActionGameSpawnDefenders;
class DamageReciever;
class IslandBattleSettings;
class IslandCapturable;
class PopupWindow;
class Text;

class IslandAssault : public Component {
public:
    enum class State { Fighting, Won, Lost };

    Ref<ActionGameSpawnDefenders> spawner;
    Ref<IslandCapturable> island;
    Ref<IslandBattleSettings> settings;
    Ref<DamageReciever> player;
    Ref<PopupWindow> wonWindow, lostWindow;   // may be null
    Ref<Text> defendersText;                  // the defenders still afloat, may be null
    Ref<GameObject> leaveButton;              // hidden once the battle is decided, may be null
    int32_t skill = 0;                        // of the towers and the defenders
    Action onWon, onLost;

    State state() const { return state_; }
    void Win();
    void Lose();
    void Leave();                             // retreat: a loss, and back to the sea
    void BackToSea();                         // through the curtain, once

    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    State state_ = State::Fighting;
    bool leaving_ = false;
    EventToken allGone_ = 0, oneGone_ = 0, death_ = 0;
};

}  // namespace gw
