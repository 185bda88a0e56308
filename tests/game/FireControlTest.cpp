/*
 * Exercises the player's manual broadside buttons and the effects of special cannon balls on a
 * ship. The button tests build a ship from ButtonsFixture, run two frames so that the buttons get
 * bound to cannon groups, click one and then search the scene for the ball it fired. The ball
 * tests skip the flight and call ProcessDamage directly on a receiver, then advance time to watch
 * the stop or the fire end. Ships are assembled inactive and switched on when complete, so their
 * components start with their settings in place.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/combat/BulletKnippelController.h"
#include "game/combat/FireButton.h"
#include "game/combat/ShipCannonBulletKnippel.h"
#include "game/combat/ShipFire.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipMovement.h"
#include "game/ship/ShipParams.h"
#include "tests/game/CombatFixture.h"

namespace gw {
namespace {
using namespace gw::testing;

TEST(ShipFireManualButtons, ButtonByDirection) {
    // The cases fit an angle rounded to whole degrees, wrapped into one turn and divided by 90. So
    // 89.4 becomes 89 and gives 0, 359.6 becomes 360, wraps to 0 and gives 0, and -90 becomes 270
    // and gives 3.
    const std::pair<float, int> cases[] = {{0, 0},   {89.4f, 0}, {90, 1},  {179, 1},   {180, 2},
                                           {270, 3}, {-90, 3},   {359.6f, 0}, {-0.2f, 0}, {450, 1}};
    for (auto [angle, index] : cases) EXPECT_EQ(ShipFireManualButtons::ButtonIndexForAngle(angle), index) << angle;
}

// A player ship whose model has a left and a right broadside, with four buttons.
struct ButtonsFixture {
    // Each side is one group with a single gun below it. The yaw turns the group outward, +90 to
    // the right, which is the +x side where the tests expect the ball to go.
    Template model{"Model", [](GameObject& root) {
                       for (float yaw : {90.0f, -90.0f}) {
                           GameObject* g = GameObject::Create(yaw > 0 ? "Right" : "Left", &root.transform());
                           g->transform().SetLocalEulerAngles({0, yaw, 0});
                           GameObject* gun = GameObject::Create("Gun", &g->transform());
                           gun->transform().SetLocalPosition({0, 1, 0});
                           gun->AddComponent<ShipCannon>();
                           g->AddComponent<ShipCannonGroup>();
                       }
                   }};
    ShipInfo info;
    ShipInfoSelector selector;
    std::array<FireButton*, 4> buttons{};
    ButtonsFixture() {
        // The info points at the model and the selector at the info, all members of this fixture.
        // It must therefore stay in place and outlive the ships made from it, and a copy would
        // still point into the original.
        info.mesh = &model;
        selector.ships = {&info};
    }
    // Creates the four buttons first, since the ship's component takes pointers to them, then the
    // ship itself. The faction and the ball template are kept as pointers, so the caller must hold
    // them for as long as the ship is in use.
    GameObject* Make(Faction* f, const Template* ball, bool autoAim, bool autoFire = false) {
        for (int i = 0; i < 4; ++i) {
            GameObject* b = GameObject::Create("Fire" + std::to_string(i));
            auto* button = b->AddComponent<Button>();
            buttons[static_cast<size_t>(i)] = b->AddComponent<FireButton>([&](FireButton& fb) { fb.button = button; });
        }
        // Stays inactive until SetActive below, so that no component starts before the others have
        // been added.
        GameObject* go = GameObject::CreateInactive("Player");
        go->AddComponent<ShipParams>([](ShipParams& p) { p.use_players_params = true; });
        go->AddComponent<Ship>([&](Ship& s) {
            s.shipSelector = &selector;
            s.faction = f;
        });
        if (autoFire)   // auto-fire sets its own reach (x 1) on the groups every frame
            go->AddComponent<ShipFire>([&](ShipFire& sf) {
                sf.bulletTemplate = ball;
                sf.useAutoAiming = true;
            });
        go->AddComponent<ShipFireManualButtons>([&](ShipFireManualButtons& m) {
            m.bulletTemplate = ball;
            m.useAutoAiming = autoAim;
            for (size_t i = 0; i < 4; ++i) m.buttons[i] = buttons[i];
        });
        go->SetActive(true);
        return go;
    }
};

TEST(ShipFireManualButtons, PressFiresItsGroupWithoutAnEnemy) {
    TestWorld world;
    auto me = MakeFaction(1);
    BallTemplates balls;
    Template ball = balls.Make();
    ButtonsFixture fx;
    fx.Make(me.get(), &ball, false);
    // The buttons are shown or hidden by the frames run here, according to whether the model has a
    // group in their direction. Checking or clicking earlier would find them unbound.
    world.Advance(2);
    EXPECT_FALSE(fx.buttons[0]->gameObject().activeSelf());   // ahead: no group
    EXPECT_TRUE(fx.buttons[1]->gameObject().activeSelf());
    EXPECT_FALSE(fx.buttons[2]->gameObject().activeSelf());
    EXPECT_TRUE(fx.buttons[3]->gameObject().activeSelf());
    IShipCannon* right = fx.buttons[1]->cannon();
    ASSERT_NE(right, nullptr);
    fx.buttons[1]->button->Click();
    // The fired side is reloading while the left one is still ready, so a press reaches one group
    // and not the whole ship.
    EXPECT_FALSE(right->IsReadyToFire());
    EXPECT_TRUE(fx.buttons[3]->cannon()->IsReadyToFire());
    // The ball flies 1.5 x 20 out to the right, at the player's cannons damage (20).
    ShipCannonBullet* b = nullptr;
    // Balls are looked for among the scene's roots, not under the ship. The loop keeps the last
    // one found, which is enough because the pressed group has one gun.
    for (GameObject* r : world.scene().roots())
        if (auto* x = r->GetComponent<ShipCannonBullet>()) b = x;
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->target.x, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b->damage, 20.0f);
}

// With auto-aim a press aims at an enemy within the buttons' reach (1.5 x 20), beyond the
// auto-fire's zone (20); with nobody there it still fires, straight out to that reach.
TEST(ShipFireManualButtons, AutoAimPressAimsInTheButtonsReachOrFiresStraight) {
    // The enemy stands at 26, between auto-fire's reach of 20 and the buttons' 1.5 x 20 = 30. A
    // target near 26 therefore shows both that aiming took place and that it used the longer
    // reach; without an enemy the ball goes to the full 30.
    struct Case {
        bool enemy;
        float targetX;
    } cases[] = {{false, 30.0f}, {true, 26.0f}};
    for (const Case& c : cases) {
        TestWorld world;
        auto me = MakeFaction(1);
        auto them = MakeFaction(0);
        BallTemplates balls;
        Template ball = balls.Make();
        ButtonsFixture fx;
        // Auto-fire is on as well, so both components write the reach multiplier of the same
        // groups.
        fx.Make(me.get(), &ball, true, true);
        if (c.enemy) MakeTarget("Enemy", them.get(), {26, 0, 0});
        world.Advance(2);
        IShipCannon* right = fx.buttons[1]->cannon();
        ASSERT_NE(right, nullptr);
        fx.buttons[1]->button->Click();
        EXPECT_FALSE(right->IsReadyToFire()) << c.enemy;
        ShipCannonBullet* b = nullptr;
        for (GameObject* r : world.scene().roots())
            if (auto* x = r->GetComponent<ShipCannonBullet>()) b = x;
        ASSERT_NE(b, nullptr) << c.enemy;
        EXPECT_NEAR(b->target.x, c.targetX, 0.5f) << c.enemy;
        EXPECT_NEAR(b->target.z, 0.0f, 0.5f) << c.enemy;
        // Auto-fire's reach is back for the frames after.
        EXPECT_FLOAT_EQ(static_cast<ShipCannonGroup*>(right)->fireDistMultiplier, 1.0f);
    }
}

TEST(ShipCannonBulletKnippel, StopsOnceAndIsNotExtended) {
    TestWorld world;
    auto them = MakeFaction(0);
    GameObject* go = GameObject::CreateInactive("Enemy");
    go->AddComponent<Rigidbody>();
    go->AddComponent<Ship>([&](Ship& s) { s.faction = them.get(); });
    auto* move = go->AddComponent<ShipMovement>();
    auto* r = go->AddComponent<DamageReciever>();
    go->SetActive(true);
    world.Advance();
    // The sails are raised first, otherwise finding them down after the hit would prove nothing.
    go->GetComponent<Ship>()->ShowSailsForced(true);

    GameObject* ballObj = GameObject::Create("Chain");
    auto* chain = ballObj->AddComponent<ShipCannonBulletKnippel>();
    chain->damage = 20.0f;
    // Switched off so that the ball does not fly or expire by itself while its damage is applied
    // by hand.
    ballObj->SetActive(false);

    chain->ProcessDamage(*r);
    // The chain ball passes on 0.35 of its damage: 20 x 0.35 = 7, which leaves 93. The second hit
    // below brings it to 86.
    EXPECT_FLOAT_EQ(r->hp, 100.0f - 20.0f * 0.35f);
    EXPECT_TRUE(move->isMovementBlocked);
    EXPECT_FALSE(go->GetComponent<Ship>()->isSailsEnabled());
    world.AdvanceSeconds(3.0);
    chain->ProcessDamage(*r);   // damage again, the stop is not lengthened
    EXPECT_FLOAT_EQ(r->hp, 100.0f - 2 * 20.0f * 0.35f);
    // A second hit must not add another controller, or two timers would compete over the same
    // movement block.
    EXPECT_EQ(go->GetComponents<BulletKnippelController>().size(), 1u);
    // This is 5.1 s after the first hit but just 2.1 s after the second, so the stop must be timed
    // from the first.
    world.AdvanceSeconds(2.1);
    EXPECT_FALSE(move->isMovementBlocked);
    EXPECT_TRUE(go->GetComponent<Ship>()->isSailsEnabled());
    // The controller's removal is checked a frame after the stop has ended, since a destroyed
    // component may stay attached until the frame finishes.
    world.Advance();
    EXPECT_EQ(go->GetComponent<BulletKnippelController>(), nullptr);
}

}  // namespace
}  // namespace gw

#include "game/combat/BulletFireController.h"
#include "game/combat/ShipCannonBulletFire.h"

namespace gw {
namespace {

// A new model of the ship (a respawn or an upgrade) puts out its fire and ends its stop.
TEST(ShipCannonBullet, NewModelEndsFireAndStop) {
    TestWorld world;
    auto them = MakeFaction(0);
    // Used here for its model and selector alone; no buttons or player ship are made.
    ButtonsFixture fx;
    GameObject* go = GameObject::CreateInactive("Enemy");
    go->AddComponent<Rigidbody>();
    Ship* ship = go->AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = &fx.selector;
        s.faction = them.get();
    });
    auto* move = go->AddComponent<ShipMovement>();
    auto* r = go->AddComponent<DamageReciever>();
    go->SetActive(true);
    world.Advance();

    GameObject* balls = GameObject::Create("Balls");
    auto* fire = balls->AddComponent<ShipCannonBulletFire>([](ShipCannonBulletFire& b) { b.damage = 40.0f; });
    auto* chain = balls->AddComponent<ShipCannonBulletKnippel>([](ShipCannonBulletKnippel& b) { b.damage = 10.0f; });
    balls->SetActive(false);
    // Both effects are started and confirmed before the model changes, so the checks afterwards
    // cannot pass on a ship that was never affected.
    fire->ProcessDamage(*r);
    chain->ProcessDamage(*r);
    ASSERT_NE(go->GetComponentInChildren<BulletFireController>(), nullptr);
    ASSERT_TRUE(move->isMovementBlocked);

    // Builds the model anew. The frame after it gives the old model's objects and the controllers
    // time to go.
    ship->InitShip();
    world.Advance();
    EXPECT_EQ(go->GetComponentInChildren<BulletFireController>(), nullptr);
    EXPECT_FALSE(move->isMovementBlocked);
    EXPECT_EQ(go->GetComponent<BulletKnippelController>(), nullptr);
    // Taken after the rebuild, so burning up to that point does not matter. The exact comparison
    // two seconds later catches even a small tick of fire damage.
    const float hp = r->hp;
    world.AdvanceSeconds(2.0);
    EXPECT_EQ(r->hp, hp);   // no more burning
}

}  // namespace
}  // namespace gw
