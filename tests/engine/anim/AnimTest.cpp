// Animation layer: curves, clip sampling, the state machine's transitions and fades,
// events across loops, the rest pose, game and real time, and tweens.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using namespace gw;

// Time before the first key or after the last is clamped to that key's value, and an ease belongs
// to the segment that leaves its key.
TEST(AnimationCurveTest, KeysEasesAndFunctions) {
    // The first segment is linear, so 0.5 gives 5. The Step on the key at 1 holds 10 all the way
    // to 1.999, and the value jumps to 20 only when the key at 2 is reached.
    AnimationCurve c{{0.0f, 0.0f}, {1.0f, 10.0f, Ease::Step}, {2.0f, 20.0f}};
    struct Case {
        float t, v;
    } cases[] = {{-1.0f, 0.0f}, {0.5f, 5.0f}, {1.0f, 10.0f}, {1.5f, 10.0f}, {1.999f, 10.0f}, {2.0f, 20.0f}, {9.0f, 20.0f}};
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-4f) << k.t;
    // Keys added out of order are kept sorted.
    AnimationCurve d;
    d.Key(2.0f, 4.0f).Key(0.0f, 0.0f);
    // Halfway between the sorted keys (0, 0) and (2, 4) the value is 2. The length comes from the
    // last key in time, not the last one added.
    EXPECT_FLOAT_EQ(d.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(d.length(), 2.0f);
    // A function curve has no keys to take a length from, so the second argument supplies it.
    AnimationCurve f = AnimationCurve::Function([](float t) { return t * 3.0f; }, 2.0f);
    EXPECT_FLOAT_EQ(f.Evaluate(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(f.length(), 2.0f);
    // Whatever an ease does in between, it must start at 0 and end at 1, or a clip or tween would
    // miss its end value.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutSine, Ease::OutBack,
                   Ease::OutElastic, Ease::OutBounce}) {
        EXPECT_NEAR(Easing::Apply(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Apply(e, 1.0f), 1.0f, 1e-5f);
    }
    EXPECT_GT(Easing::Apply(Ease::OutBack, 0.8f), 1.0f) << "back overshoots";
}

namespace {
// A model with an arm: "Idle" sways it, "Attack" swings it once, "Die" sinks the body.
struct AnimFixture : ::testing::Test {
    // Declared first, so the world exists before SetUp creates objects in it and is destroyed
    // after the other members.
    TestWorld world;
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> events;
    std::shared_ptr<AnimatorController> ctrl;

    // Builds the rest pose first, then the clips and the controller, and attaches the animator
    // last, so it starts with a finished controller.
    void SetUp() override {
        body = GameObject::Create("body");
        arm = GameObject::Create("arm", &body->transform());
        // This is the arm's rest pose, height 2 and yaw 30. The tests compare against these
        // numbers, so a change here must be carried into ArmPitch and the height checks.
        arm->transform().SetLocalPosition({0, 2, 0});
        arm->transform().SetLocalEulerAngles({0, 30, 0});
        auto idle = AnimationClip::Create("idle", 2.0f, true);
        // Idle drives only the arm's pitch. Its height is left to the rest pose, which lets the
        // strike test see the arm return to 2.
        idle->Track("arm", AnimProperty::RotationX, AnimationCurve{{0, 0}, {1, 10}, {2, 0}});
        idle->Event(0.5f, "sway");
        auto attack = AnimationClip::Create("attack", 1.0f);
        attack->Track("arm", AnimProperty::RotationX, AnimationCurve::Line(0, 0, 1, 90));
        attack->Track("arm", AnimProperty::PositionY, AnimationCurve::Line(0, 2, 1, 4));
        attack->Event(0.5f, "hit");
        auto die = AnimationClip::Create("die", 1.0f);
        // Die moves the body itself, not the arm, so it can still play after the arm is destroyed.
        die->Track("", AnimProperty::PositionY, AnimationCurve::Line(0, 0, 1, -5));
        ctrl = AnimatorController::Create();
        ctrl->State("Idle", idle).State("Attack", attack).State("Die", die);
        ctrl->Trigger("attack").Trigger("Die").Bool("walk").Float("speed");
        // A zero duration switches without a fade, so the new state is already the current one in
        // the frame that takes the transition.
        ctrl->Transition("Idle", "Attack").If("attack").Duration(0.0f);
        // No parameter is needed for the way back: it opens when the 1 s strike ends, and the fade
        // then lasts half a second.
        ctrl->Transition("Attack", "Idle").ExitTime(1.0f).Duration(0.5f);
        ctrl->FromAnyState("Die").If("Die").Duration(0.0f);
        anim = body->AddComponent<Animator>([&](Animator& a) { a.controller = ctrl; });
        // Names are kept in order of arrival and repeats are kept too, so the tests can count how
        // often an event was raised.
        anim->onEvent.Subscribe([this](const AnimationEvent& e) { events.push_back(e.name); });
    }
    // Removes the rest rotation by multiplying with its inverse, which leaves only what the clips
    // added.
    float ArmPitch() const {
        // The arm's rotation relative to its rest yaw of 30.
        const Quaternion rel = glm::inverse(Quat::Euler(0, 30, 0)) * arm->transform().localRotation();
        float x = Quat::ToEuler(rel).x;
        // Folds angles above 180 to negative ones, so 350 reads as -10 and a small backward swing
        // stays close to 0.
        return x > 180.0f ? x - 360.0f : x;
    }
};
}  // namespace

TEST_F(AnimFixture, DefaultStateLoopsOverTheRestPoseAndRaisesEventsEachCycle) {
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
    // Idle peaks at 10 degrees in the middle of its 2 s cycle.
    world.AdvanceSeconds(1.0);
    EXPECT_NEAR(ArmPitch(), 10.0f, 0.5f);
    EXPECT_NEAR(Quat::ToEuler(arm->transform().localRotation()).y, 30.0f, 0.5f) << "the authored yaw stays";
    world.AdvanceSeconds(4.0);   // two more cycles
    // At 5 s the event has passed at 0.5, 2.5 and 4.5.
    EXPECT_EQ(std::count(events.begin(), events.end(), "sway"), 3);
    // Normalized time counts whole loops and is not wrapped: 5 s over a 2 s clip is 2.5.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 2.5f, 0.02f);
    // A large step that spans several cycles raises the event once per cycle.
    events.clear();
    // One step from 5 s to 11 s crosses the event at 6.5, 8.5 and 10.5.
    anim->Tick(6.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "sway"), 3);
}

TEST_F(AnimFixture, TriggerPlaysTheStrikeOnceThenFadesBack) {
    world.Advance(1);
    anim->SetTrigger("attack");
    // Setting a trigger only records it. The state changes when the animator is next stepped.
    EXPECT_TRUE(anim->IsTriggerSet("attack"));
    world.Advance(1);   // seen in the same frame's late step
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Attack");
    EXPECT_FALSE(anim->IsTriggerSet("attack")) << "the transition consumed it";
    // Half way through the strike the pitch is half of 90 and the height is midway between 2 and
    // 4.
    world.AdvanceSeconds(0.5);
    EXPECT_NEAR(ArmPitch(), 45.0f, 3.0f);
    EXPECT_NEAR(arm->transform().localPosition().y, 3.0f, 0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "hit"), 1);
    // About 1.05 s after the strike began, only some 0.05 s of the 0.5 s fade has run, so the
    // height is still between the two poses.
    world.AdvanceSeconds(0.55);  // past the exit time: fading back to Idle
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_EQ(anim->GetNextAnimatorStateInfo().name, "Idle");
    const float mid = arm->transform().localPosition().y;
    EXPECT_GT(mid, 2.0f);
    EXPECT_LT(mid, 4.0f) << "the fade blends the two poses";
    // The fade ends about 1.5 s after the strike began, and this step goes to about 1.65 s.
    world.AdvanceSeconds(0.6);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_NEAR(arm->transform().localPosition().y, 2.0f, 1e-4f) << "a part Idle does not move is back at rest";
    EXPECT_EQ(std::count(events.begin(), events.end(), "hit"), 1);
}

TEST_F(AnimFixture, AnyStateTransitionsConditionsAndPlay) {
    world.Advance(1);
    anim->SetTrigger("Die");
    // Just beyond the 1 s clip, which does not loop, so the body holds the last value of -5.
    world.AdvanceSeconds(1.1);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Die");
    EXPECT_NEAR(body->transform().localPosition().y, -5.0f, 1e-3f);
    // An any-state transition does not re-enter the state that is already current, so the trigger
    // stays set instead of being consumed.
    anim->SetTrigger("Die");   // no way into the state it is in
    world.Advance(2);
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
    EXPECT_TRUE(anim->IsTriggerSet("Die"));
    // The second argument is a normalized start time, and the jump is visible at once, before any
    // frame is advanced.
    anim->Play("Idle", 0.25f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    // The trigger is still waiting. Left set, it would send Idle straight back to Die in the next
    // frame.
    anim->ResetTrigger("Die");
    world.Advance(1);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");

    // Comparisons on floats, bools and ints.
    ctrl->Int("mode");
    // Both conditions must hold: speed above 0.5 and walk off. Speed is already 1 below, so walk
    // alone decides.
    ctrl->Transition("Idle", "Attack").Greater("speed", 0.5f).IfNot("walk").Duration(0.0f);
    anim->Rebind();
    anim->SetBool("walk", true);
    anim->SetFloat("speed", 1.0f);
    world.Advance(2);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle") << "walk blocks it";
    anim->SetBool("walk", false);
    world.Advance(1);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Attack");
    // A transition consumes triggers only; the float it compared keeps its value.
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.0f);
    // An unknown parameter is reported in the log with the object's name, and the call returns
    // normally.
    anim->SetBool("missing", true);
    EXPECT_TRUE(Log::Contains("Animator on 'body': no parameter 'missing'"));
}

TEST_F(AnimFixture, GameTimeStopsInPauseUnlessUnscaled) {
    world.Advance(1);
    const float n0 = anim->GetCurrentAnimatorStateInfo().normalizedTime;
    // The time scale is shared state, so it is set back to 1 at the end of the test.
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, n0);
    anim->useUnscaledTime = true;
    world.AdvanceSeconds(0.5);
    // Half a second of real time is a quarter of the 2 s Idle clip.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, n0 + 0.25f, 0.02f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimFixture, DestroyedPartIsSkipped) {
    world.Advance(2);
    // Idle has a track on the arm, so from here on that track has no target while the animator
    // keeps running.
    DestroyImmediate(arm);
    world.AdvanceSeconds(1.0);   // would touch a dead transform otherwise (ASan)
    // The body's own track must still work after the arm has gone.
    anim->SetTrigger("Die");
    world.AdvanceSeconds(1.1);
    EXPECT_NEAR(body->transform().localPosition().y, -5.0f, 1e-3f);
}

TEST(TweenTest, EasesChainsLoopsAndDiesWithItsObject) {
    TestWorld world;
    GameObject* go = GameObject::Create("box");
    bool done = false;
    Tweens::MoveLocal(go->transform(), {10, 0, 0}, 1.0f, Ease::Linear).OnComplete([&] {
        done = true;
        // Chained: starts from where the first ended.
        Tweens::MoveLocal(go->transform(), {10, 0, 10}, 0.5f, Ease::Linear);
    });
    world.AdvanceSeconds(0.5);
    EXPECT_NEAR(go->transform().localPosition().x, 5.0f, 0.2f);
    // Goes just past the 1 s tween, so the callback has run and started the second one.
    world.AdvanceSeconds(0.55);
    EXPECT_TRUE(done);
    world.AdvanceSeconds(0.6);
    // The second tween moves only z, because it began at x = 10, which is also its target x.
    EXPECT_NEAR(go->transform().localPosition().z, 10.0f, 1e-4f);
    EXPECT_NEAR(go->transform().localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(Tweens::Count(*go), 0);

    // Ping-pong for ever, on real time through the pause, after a delay.
    float v = -1.0f;
    TweenRef t = Tweens::Value(*go, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }, Ease::Linear)
                     .Delay(0.5f)
                     .Loops(-1, TweenLoop::PingPong)
                     .Unscaled();
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(0.4);
    EXPECT_FLOAT_EQ(v, -1.0f) << "still in its delay";
    // 0.4 + 1.1 - 0.5 of delay leaves 1 s of play, the end of the first pass.
    world.AdvanceSeconds(1.1);   // 1 s of play: at the far end
    EXPECT_NEAR(v, 1.0f, 0.05f);
    // At 1.5 s of play the value is half way back from 1 to 0.
    world.AdvanceSeconds(0.5);
    EXPECT_NEAR(v, 0.5f, 0.05f) << "coming back";
    Time::SetTimeScale(1.0f);
    // A loop count of -1 has no last pass, so it takes Kill to stop this tween while its object
    // lives.
    EXPECT_TRUE(t.IsRunning());
    t.Kill(true);
    EXPECT_FALSE(t.IsRunning());

    // Scale and rotation tweens stop when their object dies; the handle stays safe.
    TweenRef s = Tweens::ScaleTo(go->transform(), {2, 2, 2}, 1.0f);
    Tweens::RotateLocal(go->transform(), Quat::Euler(0, 90, 0), 1.0f);
    world.Advance(5);
    DestroyImmediate(go);
    world.Advance(2);
    EXPECT_FALSE(s.IsRunning());
    s.Kill();
}
