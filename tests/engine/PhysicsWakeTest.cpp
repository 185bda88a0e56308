#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

struct TriggerCounter : Component {
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};

// A kinematic trigger moved by its Transform still meets a dynamic body that has been at
// rest long enough for both to fall asleep.
TEST(PhysicsWorld, BodyMovedByTransformWakesAndMeetsARestingBody) {
    TestWorld world;
    GameObject* ship = GameObject::Create("Ship");
    ship->AddComponent<Rigidbody>([](Rigidbody& rb) { rb.mass = 50.0f; });
    ship->AddComponent<BoxCollider>([](BoxCollider& c) { c.size = {2, 4, 6}; });
    auto* counter = ship->AddComponent<TriggerCounter>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({-10, 0, 0});
    ball->AddComponent<Rigidbody>([](Rigidbody& rb) { rb.isKinematic = true; });
    ball->AddComponent<CircleCollider>([](CircleCollider& c) {
        c.radius = 0.3f;
        c.isTrigger = true;
    });
    world.AdvanceSeconds(2.0);   // both rest: Box2D puts them to sleep
    for (int i = 0; i < 60 && counter->entered == 0; ++i) {
        ball->transform().SetPosition(ball->transform().position() + Vector3(0.25f, 0, 0));
        world.Advance();
    }
    EXPECT_EQ(counter->entered, 1);
}

}  // namespace
}  // namespace gw
