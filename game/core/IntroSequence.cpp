/*
 * Plays a short scene driven by the cues of an animated path. OnEnable places the scene, obtains
 * an attacker, hooks it to the follower and subscribes to the path; OnCue then passes shots and
 * hit points to the ship. The end cue and Skip both lead to Finish, which removes the attacker,
 * raises onFinished and deactivates the object.
 */
#include "game/core/IntroSequence.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/core/MoveChildObject.h"
#include "game/core/StartSceneAttackerShip.h"

namespace gw {

void IntroSequence::OnEnable() {
    if (GameObject* p = player.get()) {
        // The scene is laid out around the player's ship, level with the water.
        Vector3 pos = p->transform().position();
        pos.y = 0.0f;
        transform().SetPositionAndRotation(pos, Quat::Euler(0.0f, Vec::Yaw(p->transform().forward()), 0.0f));
    }
    // An attacker left from an earlier showing is used again; Finish clears it, so a full replay
    // builds a new one.
    if (makeAttacker && !attacker_) attacker_ = makeAttacker();
    if (MoveChildObject* f = follow.get()) {
        f->childObject = attacker_;
        f->LateUpdate();   // in place before its first frame
    }
    if (Animator* a = path.get()) {
        a->Play("Sail");   // from the start each time it is shown
        cueToken_ = a->onEvent.Subscribe([this](const AnimationEvent& e) { OnCue(e); });
    }
    if (GameObject* s = skipLayer.get()) s->SetActive(true);
    playing_ = true;
}

void IntroSequence::OnDisable() {
    if (Animator* a = path.get(); a && cueToken_) a->onEvent.Unsubscribe(cueToken_);
    cueToken_ = 0;
}

void IntroSequence::OnCue(const AnimationEvent& e) {
    StartSceneAttackerShip* ship = attacker_ ? attacker_->GetComponent<StartSceneAttackerShip>() : nullptr;
    if (e.name == "fire" && ship) ship->DoFire(static_cast<int>(e.value));
    else if (e.name == "hp" && ship) ship->SendHPEvent(e.value);
    else if (e.name == "end") Finish();
}

void IntroSequence::Skip() {
    if (playing_) Finish();
}

void IntroSequence::Finish() {
    playing_ = false;
    if (GameObject* a = attacker_.get()) Destroy(a);
    attacker_ = nullptr;
    if (GameObject* s = skipLayer.get()) s->SetActive(false);
    // The onFinished actions may destroy this object, so it is touched again only if the Ref still
    // holds.
    Ref<IntroSequence> self(this);
    onFinished.Raise();
    if (self) gameObject().SetActive(false);
}

}  // namespace gw
