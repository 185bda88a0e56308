// The sea HUD's fire control on the sea's own ship: the ammunition choice, a manual volley
// of each kind out to the buttons' reach, and the buttons a model's guns call for.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/combat/AmmoSelector.h"
#include "game/combat/FireButton.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/combat/ShipCannonBulletFire.h"
#include "game/combat/ShipCannonBulletKnippel.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/core/SceneInfo.h"
#include "engine/core/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/debug/ScriptHooks.h"
#include "game/scenes/Scenes.h"
#include "game/ship/ShipPlayersParams.h"
#include "game/templates/Tunables.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Queues a press and a release of one pointer at the object's place on the screen. Nothing reacts
// until the caller advances the world a frame. The assertions end only this helper, not the test
// that called it.
void Tap(const char* path) {
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    std::optional<Vector2> at = Hooks().screenPointOf(*go);
    ASSERT_TRUE(at.has_value()) << path;
    Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
    Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
}

// Looks only at the scene's root objects, and finds the fire and chain kinds too, since they
// derive from the plain bullet. The pointers are raw: a caller that advances the world must hold
// the balls by Ref instead.
std::vector<ShipCannonBullet*> Balls() {
    std::vector<ShipCannonBullet*> out;
    for (GameObject* r : SceneManager::GetActiveScene().roots())
        if (auto* b = r->GetComponent<ShipCannonBullet>()) out.push_back(b);
    return out;
}

TEST(SeaFireControl, AManualVolleyOfEachAmmunitionReachesTheButtonsReach) {
    // The plain ball is the base class of the other two, so it can only be told by failing both
    // casts.
    struct Case {
        const char* ammo;
        bool (*isKind)(ShipCannonBullet*);
    } cases[] = {
        {"HUD/Ammo/AmmoBall",
         [](ShipCannonBullet* b) { return !dynamic_cast<ShipCannonBulletFire*>(b) && !dynamic_cast<ShipCannonBulletKnippel*>(b); }},
        {"HUD/Ammo/AmmoFire", [](ShipCannonBullet* b) { return dynamic_cast<ShipCannonBulletFire*>(b) != nullptr; }},
        {"HUD/Ammo/AmmoChain", [](ShipCannonBullet* b) { return dynamic_cast<ShipCannonBulletKnippel*>(b) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ammo);
        // A new world for each kind, so no ball in the air and no reloading side carries over from
        // the last one.
        TestWorld world;
        RegisterGame();
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(3);
        // The choice gets a frame of its own before the fire button is pressed, so the volley
        // already uses it.
        Tap(c.ammo);
        world.Advance(1);
        Tap("HUD/FireRight");   // nobody about: the side fires anyway
        world.Advance(1);
        std::vector<ShipCannonBullet*> volley = Balls();
        // One ball for each gun of one side, which also shows that the other side stayed silent.
        ASSERT_EQ(volley.size(), static_cast<size_t>(Tunables::Ships().Level(0).gunsPerSide));
        const float reach = Tunables::Ships().Level(0).broadsideRange *
                            SceneInfo::player()->GetComponent<ShipFireManualButtons>()->fireDistMultiplier;
        // A ball may be destroyed during the flight below, when a raw pointer would dangle; the
        // Ref then yields null and the loop passes it over.
        std::vector<Ref<ShipCannonBullet>> refs;
        for (ShipCannonBullet* b : volley) {
            EXPECT_TRUE(c.isKind(b));
            // Measured flat on the water, from muzzle to aim point; the height of the gun does not
            // count.
            EXPECT_NEAR(glm::length(Vector2(b->target.x - b->from.x, b->target.z - b->from.z)), reach, 0.5f);
            refs.emplace_back(b);
        }
        // Each flies its arc out to the reach before it meets the water.
        std::vector<float> flown(refs.size(), 0.0f);
        // The distance is overwritten each frame while a ball flies, so what remains is its last
        // place before it was spent. The loop stops when none is flying, or after 600 frames.
        for (int f = 0; f < 600; ++f) {
            world.Advance();
            bool flying = false;
            for (size_t i = 0; i < refs.size(); ++i) {
                ShipCannonBullet* b = refs[i].get();
                if (!b || b->spent()) continue;
                flying = true;
                Vector3 p = b->transform().position();
                flown[i] = glm::length(Vector2(p.x - b->from.x, p.z - b->from.z));
            }
            if (!flying) break;
        }
        // The last place seen in the air is a little short of the splash, hence 97 percent. A ball
        // never seen flying keeps its 0 and fails.
        for (float d : flown) EXPECT_GT(d, 0.97f * reach);
    }
}

TEST(SeaFireControl, ButtonsShowForTheGunsTheModelHas) {
    struct Case {
        int hullSteps;
        bool ahead, behind;
    } cases[] = {{0, false, false}, {75, true, true}};
    for (const Case& c : cases) {
        TestWorld world;
        RegisterGame();
        // Stored before the scene loads, so the ship and its buttons come up with this hull.
        world.store().SetInt("pp_hull", c.hullSteps);
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(3);
        Transform& hud = GameObject::Find("HUD")->transform();   // hidden buttons are not found by path
        // A button that does not exist counts as not shown, the same as a hidden one.
        auto shown = [&](const char* name) { return hud.Find(name) && hud.Find(name)->gameObject().activeSelf(); };
        EXPECT_TRUE(shown("FireRight")) << c.hullSteps;
        EXPECT_TRUE(shown("FireLeft")) << c.hullSteps;
        EXPECT_EQ(shown("FireAhead"), c.ahead) << c.hullSteps;
        EXPECT_EQ(shown("FireBehind"), c.behind) << c.hullSteps;
    }
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// In a fight auto-fire keeps the guns busy; a press while a side reloads arms it, and its
// next volley is the chosen ammunition, not auto-fire's ball.
TEST(SeaFireControl, APressWhileReloadingFiresTheChosenShotTheMomentTheSideIsLoaded) {
    TestWorld world;
    RegisterGame();
    ASSERT_TRUE(world.LoadScene("battle-test"));
    world.Advance(3);
    auto* manual = SceneInfo::player()->GetComponent<ShipFireManualButtons>();
    Transform& hud = GameObject::Find("HUD")->transform();
    auto* right = hud.Find("FireRight")->gameObject().GetComponent<FireButton>();
    IShipCannon* side = right->cannon();
    ASSERT_NE(side, nullptr);
    // Both waiting loops share this count: the first may run it to 300, the second goes on from
    // there to 600.
    int frames = 0;
    while (side->IsReadyToFire() && frames++ < 300) world.Advance();   // auto-fire's first volley
    // Makes sure the wait ended with a volley and not by running out of frames; the press below
    // has to fall within the reload.
    ASSERT_FALSE(side->IsReadyToFire());
    Tap("HUD/Ammo/AmmoChain");
    world.Advance(1);
    Tap("HUD/FireRight");
    world.Advance(1);
    EXPECT_TRUE(manual->IsArmed(side));
    EXPECT_TRUE(hud.Find("FireRight/Armed")->gameObject().activeSelf());
    // Balls already flying are remembered by Ref. One destroyed meanwhile reads as null and
    // matches nothing, so a new ball that happens to get its address is still counted as new.
    std::vector<Ref<ShipCannonBullet>> before;
    for (ShipCannonBullet* b : Balls()) before.emplace_back(b);
    // The side fires the frame it is loaded, so it is never seen loaded between frames.
    while (manual->IsArmed(side) && frames++ < 600) world.Advance();
    // No longer armed and again not loaded: together they show that the order was used up by a
    // volley.
    EXPECT_FALSE(manual->IsArmed(side));
    EXPECT_FALSE(side->IsReadyToFire());
    int chains = 0;
    // Counts only chain shot that was not there before the wait; plain balls from auto-fire are
    // left out by the cast. The sum must be one for each cannon of the side.
    for (ShipCannonBullet* b : Balls()) {
        bool old = false;
        for (auto& r : before) old = old || r.get() == b;
        if (!old && dynamic_cast<ShipCannonBulletKnippel*>(b)) ++chains;
    }
    EXPECT_EQ(chains, static_cast<ShipCannonGroup*>(side)->GetCannonsCount());
}

}  // namespace
}  // namespace gw
