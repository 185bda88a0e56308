#pragma once
// IntroSequence: the short scene played on the first start. When its object is shown it
// stands where the player's ship is, brings in the attacker ship that follows its animated
// path, listens to the path's cues ("fire" with a group index, "hp" with a share of hit
// points, "end") and tidies up at the end or when the player skips it (a tap on the skip
// layer, or the back key).
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Animator;
class GameObject;
class MoveChildObject;
struct AnimationEvent;

class IntroSequence : public Component {
public:
    Ref<Animator> path;                    // animates the attacker's course (state "Sail"), raises the cues
    Ref<MoveChildObject> follow;           // on the path: the attacker follows it
    Ref<GameObject> skipLayer;             // the layer that takes the skipping tap, shown while playing
    Ref<GameObject> player;                // where the scene is played; may be null
    std::function<GameObject*()> makeAttacker;   // builds the attacker ship, active
    Action onFinished;

    void OnEnable() override;
    void OnDisable() override;
    void Skip();                           // end now
    bool playing() const { return playing_; }
    GameObject* attacker() const { return attacker_.get(); }

private:
    void OnCue(const AnimationEvent& e);
    void Finish();
    Ref<GameObject> attacker_;
    EventToken cueToken_ = 0;
    bool playing_ = false;
};

}  // namespace gw
