// Ships that read as ships: the player's own bar is not an enemy's colour, and the smoke of a
// damaged ship rises and thins so the camera always sees the player's ship through it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/HPBar2D.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/core/SceneInfo.h"
#include "game/ship/Ship.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/SeaShips.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

Color BarFill(const GameObject& ship) {
    const Template* t = ship.GetComponent<HPBar2D>()->visualsTemplate.get();
    GameObject* bar = Instantiate(*t, nullptr);
    Color c = bar->GetComponent<HPBar2DIndicator>()->filler->color;
    DestroyImmediate(bar);
    return c;
}

TEST(ShipLooks, ThePlayersBarIsNotAnEnemysColour) {
    TestWorld world;
    RegisterGame();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    GameObject* pirate = Instantiate(*Templates::Find(SeaShips::kPirate), {200, 0, 200}, Quat::Identity());
    const Color mine = BarFill(*SceneInfo::player()), theirs = BarFill(*pirate);
    EXPECT_GT(std::fabs(mine.r - theirs.r) + std::fabs(mine.g - theirs.g) + std::fabs(mine.b - theirs.b), 0.6f);
    EXPECT_GT(mine.g, mine.r) << "the player's bar should read as friendly (green)";
}

// The opacity the camera looks through, towards a point of the player's deck: the smoke
// particles crossing that line, each covering what is behind it by its alpha.
float Cover(const Vector3& eye, const Vector3& deck, GameObject& model) {
    float clear = 1.0f;
    const Vector3 seg = deck - eye;
    const float len2 = glm::dot(seg, seg);
    for (ParticleSystem* ps : model.GetComponentsInChildren<ParticleSystem>(false)) {
        if (ps->settings.additive) continue;   // flames glow; they do not cover
        for (const Particle& p : ps->particles()) {
            const Vector3 at = ps->WorldPosition(p);
            const float t = std::clamp(glm::dot(at - eye, seg) / len2, 0.0f, 1.0f);
            if (glm::distance(at, eye + seg * t) < ps->SizeOf(p) * 0.5f) clear *= 1.0f - ps->ColorOf(p).a;
        }
    }
    return 1.0f - clear;
}

TEST(ShipLooks, DamageSmokeNeverHidesThePlayersShip) {
    TestWorld world;
    RegisterGame();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    GameObject* ship = SceneInfo::player();
    ship->GetComponent<DamageReciever>()->SetHPPercents(20);   // smoke and fire
    GameObject* cam = GameObject::Find("Main Camera");
    GameObject* model = ship->GetComponent<Ship>()->ship();
    float worst = 0.0f;
    int particles = 0;
    for (int f = 0; f < 240; ++f) {
        world.Advance();
        for (float along : {-0.4f, 0.0f, 0.4f}) {   // the stern, the waist and the bow of the deck
            const Vector3 deck = ship->transform().TransformPoint(Vector3(0, 1.0f, along * 6.0f));
            worst = std::max(worst, Cover(cam->transform().position(), deck, *model));
        }
        for (ParticleSystem* ps : model->GetComponentsInChildren<ParticleSystem>(false)) particles += ps->particleCount();
    }
    EXPECT_GT(particles, 100) << "no smoke at 20 % hit points";
    EXPECT_LT(worst, 0.5f);
}

}  // namespace
}  // namespace gw
