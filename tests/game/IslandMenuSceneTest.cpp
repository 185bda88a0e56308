// Parking in the sea scene, headless, from the shipped content: the parking button, the
// island menu with its market and shipyard, and the way back to sea.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/customisation/ShipFlagMaterial.h"
#include "game/customisation/ShipSailsMaterial.h"
#include "game/economy/CargoKinds.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"
#include "game/ship/UpgradeCosts.h"
#include "game/ship/ShipPlayersParams.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Each test starts from the main scene with the shipped content. The order matters: the game is
// registered, then the content is loaded, then the scene, and five frames run before the test
// body.
struct IslandMenuScene : ::testing::Test {
    TestWorld world{5};
    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("main"));
        world.Advance(5);
    }
    // Returns a snapshot, so a test has to call it again after each change; an older copy keeps
    // its old values.
    nlohmann::json State() { return ScriptRunner::StateLine(); }
    // Put the ship in the home island's parking zone, as sailing there would.
    void SailIntoHomePort() {
        IslandCapturable* home = IslandCapturable::GetIslandById("i1");
        SceneInfo::player()->GetComponent<Ship>()->TeleportToIsland(home);
        // The teleport alone is not enough; these frames let the scene react to the ship's new
        // place before a test looks for the parking button.
        world.Advance(10);
    }
    // Presses and releases one pointer at the object's current screen point, then runs a frame to
    // handle both events. A failed ASSERT here leaves this helper but not the calling test, which
    // carries on already marked as failed.
    void Tap(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto at = Hooks().screenPointOf(*go);
        ASSERT_TRUE(at) << path;
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        world.Advance(1);
    }
};

TEST_F(IslandMenuScene, ParkTradeUpgradeAndSailOutAgain) {
    CargoResource* rum = CargoKinds::Find("rum");
    rum->SetCount(3);
    // Fixed starting amounts of rum, gold and hull points make the sums further down exact.
    PlayersResources::gold().SetValue(200);
    SceneInfo::player()->GetComponent<DamageReciever>()->SetHPPercents(40);
    SailIntoHomePort();
    // Fetched before parking, so the same object can be checked while it is hidden and again after
    // the ship has sailed.
    GameObject* hud = GameObject::Find("HUD");
    ASSERT_NE(Hooks().parkButton(), nullptr);
    Tap("HUD/ParkLayer/ParkButton");
    world.Advance(40);
    nlohmann::json s = State();
    EXPECT_EQ(s["parked"], "i1");
    EXPECT_TRUE(s["paused"].get<bool>());
    EXPECT_EQ(s["windows"], nlohmann::json::array({"IslandMenu"}));
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(Hooks().parkButton(), nullptr);
    EXPECT_NE(GameObject::Find("Windows/Repair/Box"), nullptr);   // a damaged ship repairs in port

    Tap("Windows/IslandMenu/Box/Body/Buttons/Market");
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"MarketWindow"}));
    // Three sales at 7 each take the gold from 200 to 221, and the fourth tap must change neither
    // rum nor gold.
    for (int i = 0; i < 4; ++i) Tap("Windows/MarketWindow/Box/Body/Rows/rum/Sell");   // the fourth finds nothing to sell
    EXPECT_EQ(rum->count(), 0);
    EXPECT_EQ(PlayersResources::gold().value(), 200 + 3 * 7);
    Tap("Windows/MarketWindow/Box/Body/Rows/timber/Buy");
    EXPECT_EQ(CargoKinds::Find("timber")->count(), 1);
    // One unit of timber costs 3, so 221 becomes 218.
    EXPECT_EQ(PlayersResources::gold().value(), 218);
    nlohmann::json rows = Hooks().printers["market"]();
    EXPECT_EQ(rows[2]["id"], "rum");
    EXPECT_EQ(rows[2]["stock"], 28);
    EXPECT_FALSE(rows[2]["can_sell"].get<bool>());

    Tap("Windows/MarketWindow/Box/Close");
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"IslandMenu"}));
    Tap("Windows/IslandMenu/Box/Body/Buttons/Shipyard");
    world.Advance(40);
    // The prices come from the cost tables, so the checks below follow a change of price as long
    // as the first hull step costs no more than 218. Index 0 is the step from level 0 to level 1.
    const int hullStep = UpgradeCosts::Find("hull")->GetUpgradeCost(0).goldAmount;
    const int cannonStep = UpgradeCosts::Find("cannons")->GetUpgradeCost(0).goldAmount;
    Tap("Windows/ShipWindow/Box/Body/Rows/Hull/Upgrade");
    EXPECT_EQ(State()["levels"]["hull"], 1);
    EXPECT_EQ(PlayersResources::gold().value(), 218 - hullStep);
    // A refused upgrade must leave both the level and the gold alone.
    PlayersResources::gold().SetValue(cannonStep - 1);
    Tap("Windows/ShipWindow/Box/Body/Rows/Cannons/Upgrade");   // one gold short: nothing
    EXPECT_EQ(State()["levels"]["cannons"], 0);
    EXPECT_EQ(PlayersResources::gold().value(), cannonStep - 1);

    // The back key closes the shipyard, and from the menu it sets sail.
    const float hpParked = State()["hp"];
    // Key down and key up are queued in separate frames, so the key is seen as held for one frame
    // and is released again before the second press.
    Input::QueueKey(Key::Escape, true);
    world.Advance(1);
    Input::QueueKey(Key::Escape, false);
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"IslandMenu"}));
    Input::QueueKey(Key::Escape, true);
    world.Advance(1);
    Input::QueueKey(Key::Escape, false);
    world.Advance(30);
    EXPECT_TRUE(State()["windows"].empty());
    // The hull was set to 40 at the start, so a higher value shows that the repair ran in port.
    EXPECT_GT(State()["hp"].get<float>(), 40.0f);
    // The windows are already gone after 30 frames, but the parked and paused states are read only
    // after 60 more, when the departure has finished.
    world.Advance(60);
    s = State();
    EXPECT_EQ(s["parked"], nullptr);
    EXPECT_FALSE(s["paused"].get<bool>());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(GameObject::Find("Windows/Repair"), nullptr);       // the repair stays in port
    world.Advance(120);
    // Two more seconds' worth of frames at 60 a second must not add to the hull. The tolerance of
    // one point also has to cover any repair made between the reading in the shipyard and the
    // departure.
    EXPECT_NEAR(State()["hp"].get<float>(), hpParked, 1.0f);
    EXPECT_NE(Hooks().parkButton(), nullptr);                     // still at the mooring: it may dock again
}

TEST_F(IslandMenuScene, NoParkingAtAnIslandThePlayerDoesNotHold) {
    IslandCapturable* enemy = IslandCapturable::GetIslandById("i2");
    // The rest of the test means nothing if the content ever gives this island to the player, so
    // that is checked first.
    ASSERT_FALSE(enemy->IsCaptured());
    SceneInfo::player()->GetComponent<Ship>()->TeleportToIsland(enemy);
    world.Advance(10);
    EXPECT_EQ(Hooks().parkButton(), nullptr);
    EXPECT_FALSE(GameObject::Find("HUD/ParkLayer/ParkButton"));
}


// A player parks, tries an emblem and sails colours, buys them and sails off with them.
TEST_F(IslandMenuScene, TryTheLooksBuyThemAndSailOffWithThem) {
    // The purchases below run 1000 - 500 for the emblem = 500, then 500 - 300 for the sail colour
    // = 200.
    PlayersResources::gold().SetValue(1000);
    SailIntoHomePort();
    Tap("HUD/ParkLayer/ParkButton");
    world.Advance(40);
    Ship* ship = SceneInfo::player()->GetComponent<Ship>();
    // Reads the texture from the ship's own flag on every call, so the comparisons test what the
    // ship wears and not just the stored setting.
    auto shipEmblem = [&] {
        return ship->ship()->GetComponentInChildren<ShipFlagMaterial>(true)->emblemRenderers.front()->material->texture;
    };
    const auto anchor = shipEmblem();
    const std::string emblems = "Windows/FlagWindow/Box/Body/Emblem/";

    // Tried on and left: the flag is its own again.
    Tap("Windows/IslandMenu/Box/Body/Buttons/Flag");
    world.Advance(40);
    // Choosing an item changes the setting at once, before it is paid for; closing the window
    // without buying must put back 0.
    Tap(emblems + "Strip/Items/Item3");
    EXPECT_EQ(PlayerSettings::Get().flagIcon.value(), 3);
    EXPECT_NE(shipEmblem(), anchor);                        // the ship's flag previews it
    Tap("Windows/FlagWindow/Box/Close");
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"IslandMenu"}));
    EXPECT_EQ(PlayerSettings::Get().flagIcon.value(), 0);
    EXPECT_EQ(shipEmblem(), anchor);

    // Bought: kept.
    Tap("Windows/IslandMenu/Box/Body/Buttons/Flag");
    world.Advance(40);
    Tap(emblems + "Strip/Items/Item3");
    Tap(emblems + "Buy/Button");
    EXPECT_EQ(PlayersResources::gold().value(), 500);
    Tap("Windows/FlagWindow/Box/Body/Preview/EmblemRight");   // the arrows step on to a locked one ...
    EXPECT_EQ(PlayerSettings::Get().flagIcon.value(), 4);
    GameObject* offer = GameObject::Find(emblems + "Buy");    // ... which the strip offers
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->activeSelf());
    // Steps back from the unpaid item 4 to the bought item 3, so closing the window has a paid
    // choice to keep.
    Tap("Windows/FlagWindow/Box/Body/Preview/EmblemLeft");
    Tap("Windows/FlagWindow/Box/Close");
    world.Advance(40);
    EXPECT_EQ(PlayerSettings::Get().flagIcon.value(), 3);

    // The sails: set while their colour is chosen.
    Tap("Windows/IslandMenu/Box/Body/Buttons/Colours");
    world.Advance(40);
    EXPECT_TRUE(ship->isSailsEnabled());
    Tap("Windows/ColoursWindow/Box/Body/Sails/Strip/Items/Item2");
    Tap("Windows/ColoursWindow/Box/Body/Sails/Buy/Button");
    EXPECT_EQ(PlayersResources::gold().value(), 200);
    // This test leaves the window by the back key and the island by the menu button, the opposite
    // mix to the parking test above.
    Input::QueueKey(Key::Escape, true);
    world.Advance(1);
    Input::QueueKey(Key::Escape, false);
    world.Advance(40);
    Tap("Windows/IslandMenu/Box/Body/Buttons/SetSail");
    world.Advance(90);
    EXPECT_EQ(State()["parked"], nullptr);
    EXPECT_EQ(ShipPlayersParams::Get().ColourSails.value(), 2);
    // The chosen colour has to reach the material on the ship as well as the stored index.
    EXPECT_EQ(ship->ship()->GetComponentInChildren<ShipSailsMaterial>(true)->factionMaterial->color,
              Catalogues::FindColors("sails")->GetItemByIndex(2).item);
    // The purchase is stored per item, with the item's index at the end of the key: 3 for the
    // emblem and 2 for the sails.
    EXPECT_EQ(PlayerData::GetInt("shflag_icons_3", 0), 1);
    EXPECT_EQ(PlayerData::GetInt("shsails_2", 0), 1);
}

}  // namespace
}  // namespace gw
