#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipRepairingPanel.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
struct RepairFixture : ::testing::Test {
    TestWorld world;
    DamageReciever* ship = nullptr;
    GameObject* panel = nullptr;
    Text* text = nullptr;
    void SetUp() override {
        ship = GameObject::Create("ship")->AddComponent<DamageReciever>();
        panel = GameObject::CreateInactive("panel");
        text = GameObject::Create("timer", &panel->transform())->AddComponent<Text>();
        world.Advance(1);
    }
    ShipRepairingPanel* Open() {
        GameObject* go = GameObject::CreateInactive("repair");
        auto* r = go->AddComponent<ShipRepairingPanel>([&](ShipRepairingPanel& p) {
            p.ship = ship;
            p.panel = panel;
            p.timerText = text;
        });
        go->SetActive(true);
        return r;
    }
};
}  // namespace

TEST_F(RepairFixture, RepairRunsOnRealTimeShowingTheTimeLeft) {
    ship->SetHPPercents(40);
    Time::SetTimeScale(0);  // a repair goes on while the game is paused
    Open();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text, "00:54");
    world.AdvanceSeconds(20);
    EXPECT_EQ(text->text, "00:34");
    EXPECT_NEAR(ship->GetHPRelative(), 0.4f + 20.0f / 90.0f, 0.01f);
    world.AdvanceSeconds(35);
    EXPECT_FLOAT_EQ(ship->GetHPRelative(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RepairFixture, NearlyFullShipIsRepairedAtOnce) {
    ship->hp = 99.5f;
    Open();
    EXPECT_FLOAT_EQ(ship->GetHPRelative(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(text->text.empty());
}
