#pragma once
// TransitionEffect: the full-screen curtain that hides a change of scene or place. One
// lives for the whole run in the persistent scene (TransitionTemplates::Ensure builds it);
// a second one destroys itself.
//
// ShowEffect(action, condition, number): one of the looks covers the screen, the action
// runs, the effect waits while the condition holds (checked once per frame), then the
// look uncovers the screen. Each look is an animator with a bool "closed": shown with
// "closed" false it covers and reports OnShowed; "closed" true uncovers and reports
// OnHided. A negative number picks a look at random. A new ShowEffect abandons the one
// under way wherever it was. Without a transition the action runs at once.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class Animator;

class TransitionEffect : public Component {
public:
    std::vector<Ref<Animator>> animators;   // the looks, each on its own object
    bool isShowed = false;                  // the screen is covered
    bool isHided = false;                   // the screen is uncovered again

    void Awake() override;
    void OnDestroy() override;

    static TransitionEffect* instance();    // the run's transition, may be null
    static void ShowEffect(std::function<void()> action, std::function<bool()> condition = {}, int number = -1);
    void OnShowed() { isShowed = true; }    // called by the looks
    void OnHided() { isHided = true; }

    bool IsRunning() const;                 // a transition is under way
    int currentLook() const { return current_; }   // the look of the last transition, -1 before the first

private:
    Routine Run(std::function<void()> action, std::function<bool()> condition, int number);
    void HideLooks();
    RoutineHandle routine_;
    int current_ = -1;
};

}  // namespace gw
