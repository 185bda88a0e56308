// The introduction plays on the first start only, shows its ship's volleys and damage on
// cue, and a tap or the back key skips it.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/core/IntroSequence.h"
#include "game/core/MoveChildObject.h"
#include "game/core/StartSceneAttackerShip.h"
#include "game/core/StartSceneTrigger.h"
#include "game/core/SceneInfo.h"
#include "game/combat/DamageReciever.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Cannon balls that exist in the scene (flying, or lingering after their landing).
size_t Balls() {
    // Looks through every root and its children, wherever a ball was attached. Callers compare two
    // counts or test for more than zero, as landed balls are still included.
    size_t n = 0;
    for (GameObject* r : SceneManager::GetActiveScene().roots()) n += r->GetComponentsInChildren<ShipCannonBullet>().size();
    return n;
}

// Loads the whole game into the "main" scene. The stored mark has to be set before the scene
// loads, because it decides whether the introduction plays. The checks are EXPECT because gtest's
// ASSERT macros return from the function and cannot be used in a constructor.
struct SeaStart {
    TestWorld world{5};
    explicit SeaStart(bool shownBefore) {
        if (shownBefore) world.store().SetInt("isStartSceneShowed", 1);
        RegisterGame();
        std::string error;
        EXPECT_TRUE(LoadGameContent(error)) << error;
        EXPECT_TRUE(world.LoadScene("main"));
    }
    // Searches root objects only and gives null when none carries the component, so tests assert
    // the result before using it.
    IntroSequence* Intro() {
        for (GameObject* r : world.scene().roots())
            if (auto* i = r->GetComponent<IntroSequence>()) return i;
        return nullptr;
    }
    // Must also find the trigger after it has been switched off, as that is the state the first
    // test checks.
    GameObject* Trigger() {
        for (GameObject* r : world.scene().roots())
            if (r->GetComponent<StartSceneTrigger>()) return r;
        return nullptr;
    }
};

// The mark must read 1 at the end of both runs. In the first run nothing but the game itself can
// have written it, since the fixture left it unset.
TEST(IntroTest, PlaysOnTheFirstStartOnlyAndTheTriggerGoesEitherWay) {
    for (bool shownBefore : {false, true}) {
        SeaStart s(shownBefore);
        IntroSequence* intro = s.Intro();
        ASSERT_NE(intro, nullptr);
        s.world.Advance(3);
        EXPECT_EQ(intro->playing(), !shownBefore) << "shown before: " << shownBefore;
        EXPECT_FALSE(s.Trigger()->activeSelf());
        EXPECT_EQ(s.world.store().GetInt("isStartSceneShowed", 0), 1);
    }
}

TEST(IntroTest, TheShipFollowsItsCourseFiresHarmlesslyAndTheSceneEnds) {
    SeaStart s(false);
    s.world.Advance(3);
    IntroSequence* intro = s.Intro();
    ASSERT_TRUE(intro->playing());
    GameObject* ship = intro->attacker();
    ASSERT_NE(ship, nullptr);
    DamageReciever* player = SceneInfo::player()->GetComponent<DamageReciever>();
    float hp = player->hp;
    Vector3 start = ship->transform().position();
    int volleys = 0;
    // At most 480 frames, 8 seconds at 60 frames each, so an introduction that never ends fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 60 * 8 && intro->playing(); ++i) {
        s.world.Advance(1);
        // Counts frames in which a ball exists, not shots: one ball in the scene for 30 frames
        // adds 30. Only zero or more than zero matters.
        volleys += Balls() > 0 ? 1 : 0;
        if (i == 60) {
            EXPECT_GT(Vec::Distance(ship->transform().position(), start), 15.0f) << "it sails its course";
        }
    }
    EXPECT_FALSE(intro->playing()) << "the scene ends on its own";
    EXPECT_FALSE(intro->gameObject().activeSelf());
    EXPECT_GT(volleys, 0) << "the ship fired on its cues";
    EXPECT_EQ(player->hp, hp) << "the volleys are harmless";
}

TEST(IntroTest, ATapOrTheBackKeySkipsIt) {
    for (bool byKey : {false, true}) {
        SeaStart s(false);
        s.world.Advance(3);
        IntroSequence* intro = s.Intro();
        ASSERT_TRUE(intro->playing());
        if (byKey) {
            // The press gets a frame of its own before the release is queued, so the game sees the
            // key held down for one frame.
            Input::QueueKey(Key::Escape, true);
            s.world.Advance(1);
            Input::QueueKey(Key::Escape, false);
        } else {
            // The button over the scene is clicked directly, without a pointer event. It exists
            // only while the introduction can be skipped, and the lookup further down expects it
            // gone.
            GameObject* layer = GameObject::Find("IntroSkip/Layer");
            ASSERT_NE(layer, nullptr);
            layer->GetComponent<Button>()->Click();
        }
        s.world.Advance(2);
        EXPECT_FALSE(intro->playing());
        EXPECT_EQ(GameObject::Find("IntroSkip/Layer"), nullptr);
        EXPECT_TRUE(Time::timeScale() == 1.0f) << "the back key went to the introduction, not the pause";
    }
}

// No frame passes between DoFire and the count, so the balls have to appear within the call
// itself. The count is compared with an earlier one because the ship may already have fired during
// the first three frames.
TEST(IntroTest, TheAttackerFiresOnlyGroupsItHasAndAFollowerKeepsUp) {
    SeaStart s(false);
    s.world.Advance(3);
    GameObject* ship = s.Intro()->attacker();
    auto* attacker = ship->GetComponent<StartSceneAttackerShip>();
    size_t before = Balls();
    for (int index : {-1, 4, 99}) attacker->DoFire(index);   // beyond the model's groups: nothing
    EXPECT_EQ(Balls(), before);
    attacker->DoFire(0);
    EXPECT_GT(Balls(), before);

    GameObject* leader = GameObject::Create("Leader");
    // Made without a parent, so that only MoveChildObject can carry it along with the leader.
    GameObject* child = GameObject::Create("Child");
    leader->AddComponent<MoveChildObject>()->childObject = child;
    // Moved after the component was added, so the position and the 40 degree turn must be copied
    // during the following frame and not just once at the start.
    leader->transform().SetPositionAndRotation({5, 1, -3}, Quat::Euler(0, 40, 0));
    s.world.Advance(1);
    EXPECT_LT(Vec::Distance(child->transform().position(), Vector3(5, 1, -3)), 1e-4f);
    EXPECT_NEAR(Vec::Yaw(child->transform().forward()), 40.0f, 1e-3f);
}

}  // namespace
}  // namespace gw
