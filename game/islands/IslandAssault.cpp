/*
 * Runs one battle from the spawn to the way back. Start listens to the spawner and the player's
 * ship, then calls out the defenders; their events lead to Refresh, Win or Lose. state_ leaves
 * Fighting once and never returns to it, so the first outcome is the one that gets stored. Leave
 * settles an undecided battle as lost and goes on to BackToSea, which leaving_ lets through a
 * single time.
 */
#include "game/islands/IslandAssault.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageReciever.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCapturable.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

void IslandAssault::Start() {
    ActionGameSpawnDefenders* s = spawner.get();
    IslandCapturable* i = island.get();
    if (s && i) {
        // Subscribed before the spawn, so that nothing the spawner raises while spawning is
        // missed.
        allGone_ = s->onAllDefendersDestroyed.Subscribe([this] { Win(); });
        oneGone_ = s->onShipDestroyed.Subscribe([this] { Refresh(); });
        s->SpawnDefenders(i->shipsCount, i->faction.get(), skill, skill, false);
    }
    if (DamageReciever* p = player.get()) death_ = p->onDeath.Subscribe([this] { Lose(); });
    Log::Info("Assault on {0} at skill {1}", i ? i->id : std::string("?"), skill);
    Refresh();
    // An island with nothing to call out is taken at once, or the battle could never end.
    if (!s || s->GetAliveDefendersCount() == 0) Win();
}

void IslandAssault::OnDisable() {
    if (ActionGameSpawnDefenders* s = spawner.get()) {
        s->onAllDefendersDestroyed.Unsubscribe(allGone_);
        s->onShipDestroyed.Unsubscribe(oneGone_);
    }
    if (DamageReciever* p = player.get()) p->onDeath.Unsubscribe(death_);
    allGone_ = oneGone_ = death_ = 0;
}

void IslandAssault::Refresh() {
    ActionGameSpawnDefenders* s = spawner.get();
    if (Text* t = defendersText.get()) t->text = std::to_string(s ? s->GetAliveDefendersCount() : 0);
}

void IslandAssault::Win() {
    if (state_ != State::Fighting) return;
    // Set before the flag, window and event, so a handler that calls back into Win or Lose finds
    // the battle already decided and changes nothing.
    state_ = State::Won;
    if (IslandBattleSettings* b = settings.get()) b->SetSuccessFlag(true);
    Log::Info("Assault won");
    if (GameObject* l = leaveButton.get()) l->SetActive(false);
    Refresh();
    if (PopupWindow* w = wonWindow.get()) w->ShowIfHidden();
    onWon.Raise();
}

void IslandAssault::Lose() {
    if (state_ != State::Fighting) return;
    state_ = State::Lost;
    if (IslandBattleSettings* b = settings.get()) b->SetSuccessFlag(false);
    Log::Info("Assault lost");
    if (GameObject* l = leaveButton.get()) l->SetActive(false);
    if (PopupWindow* w = lostWindow.get()) w->ShowIfHidden();
    onLost.Raise();
}

// After a win this only travels back and the stored success stays true. A retreat skips the lost
// window and onLost, since the scene is about to change anyway.
void IslandAssault::Leave() {
    if (state_ == State::Fighting) {
        state_ = State::Lost;
        if (IslandBattleSettings* b = settings.get()) b->SetSuccessFlag(false);
        Log::Info("Assault left");
    }
    BackToSea();
}

void IslandAssault::BackToSea() {
    if (leaving_) return;
    leaving_ = true;
    Ref<IslandBattleSettings> b(settings.get());
    // The callback holds the settings reference and not this, so it does not depend on this
    // component when the effect gets round to running it.
    TransitionEffect::ShowEffect([b] {
        if (b) b->LoadMainScene();
    });
}

}  // namespace gw
