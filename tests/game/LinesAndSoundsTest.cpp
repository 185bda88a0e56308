// Pick-ups show what they are: every kind's icon is registered, a collected pick-up's "+N"
// line carries its picture, gold and cargo sound their coins, and a capture its fanfare.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ActionDrop.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/environment/SoundsManager.h"
#include "game/islands/IslandCapturable.h"
#include "game/templates/IconTemplates.h"
#include "game/templates/LootTemplates.h"
#include "game/templates/SeaShips.h"
#include "game/ui/Icons.h"
#include "game/ui/Popup2DText.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Loads the game content and then the sea scene with a fixed seed. The order matters, because the
// tests look up templates, icons and cargo kinds that the content provides.
struct SeaFixture : ::testing::Test {
    TestWorld world{3};
    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(2);
    }
};

TEST_F(SeaFixture, EveryKindOfPickupHasItsIconRegistered) {
    std::vector<std::string> names = {SceneInfo::player()->GetComponent<ShipPickerReciever>()->goldIcon};
    // The repair icon's name is a field of the pirate's drop component, so a pirate has to be
    // instantiated to read it.
    GameObject* pirate = Instantiate(*Templates::Find(SeaShips::kPirate), {200, 0, 200}, Quat::Identity());
    names.push_back(pirate->GetComponent<ActionDrop>()->hpModIcon);
    for (CargoResource* r : CargoKinds::All()) names.push_back(r->icon);
    for (const char* ammo : {IconTemplates::kBall, IconTemplates::kFireBall, IconTemplates::kChainShot}) names.push_back(ammo);
    for (const std::string& n : names) {
        // An assertion rather than an expectation, so that a missing name stops the test before
        // its sprite is looked up.
        ASSERT_TRUE(Icons::Has(n)) << n;
        const UiSprite s = Icons::Find(n);
        ASSERT_TRUE(s.texture) << n;
        EXPECT_GE(s.texture->width(), 32) << n;
    }
}

TEST_F(SeaFixture, APickupsLineShowsItsIconAndGoldAndCargoSoundTheirCoins) {
    CargoResource* rum = CargoKinds::Find("rum");
    ASSERT_NE(rum, nullptr);
    GameObject* pirate = Instantiate(*Templates::Find(SeaShips::kPirate), {200, 0, 200}, Quat::Identity());
    struct Case {
        const Template* pickup;
        std::string icon;
        bool coins;
    };
    // Gold and cargo must start a sound when picked, repair must not. The repair row keeps the
    // test from passing if each pick-up sounded alike.
    const Case cases[] = {{LootTemplates::Gold(), IconTemplates::kGold, true},
                          {LootTemplates::Cargo(), rum->icon, true},
                          {LootTemplates::Repair(), pirate->GetComponent<ActionDrop>()->hpModIcon, false}};
    auto* collector = SceneInfo::player()->GetComponent<ShipPickerReciever>();
    auto* sounds = SoundsManager::manager()->interface_sounds.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        world.AdvanceSeconds(2);   // earlier lines and sounds are over
        // The line a collected pick-up of this kind queues, as the loot's payout does.
        if (c.icon == IconTemplates::kGold) collector->ShowPopup(25, nullptr);
        else collector->ShowPopupLine(3, Color::White(), c.icon);
        Image* shown = nullptr;
        // The line may take some frames to appear, so up to 30 are tried and the search ends at
        // the first match. Lines are told apart by texture, which is why a line with another icon
        // does not count.
        for (int f = 0; f < 30 && !shown; ++f) {
            world.Advance();
            for (Popup2DText* p : GameObject::Find("HUD")->GetComponentsInChildren<Popup2DText>())
                if (p->icon && p->icon->sprite.texture && p->icon->sprite.texture == Icons::Find(c.icon).texture)
                    shown = p->icon.get();
        }
        EXPECT_NE(shown, nullptr) << "no line with the pick-up's icon";
        // Counted after the line is up, so that a voice started earlier is not credited to the
        // pick-up.
        const size_t voices = sounds->voiceCount();
        GameObject* drop = Instantiate(*c.pickup, {300, 0, 300}, Quat::Identity());
        // Raising the event by hand stands for the collection. The drop lies far off at (300, 0,
        // 300), and no collider contact is needed.
        drop->GetComponent<ShipsPickerResourcesList>()->onPick.Raise();
        // For repair the comparison must be false, so a count that stays level or falls passes
        // there, while gold and cargo need a real rise.
        EXPECT_EQ(sounds->voiceCount() > voices, c.coins);
    }
}

TEST(CaptureSound, TakingAnIslandSoundsItsFanfare) {
    TestWorld world{3};
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("island-test"));
    world.Advance(2);
    IslandCapturable* island = IslandCapturable::worldIslandsList().front();
    auto* sounds = SoundsManager::manager()->interface_sounds.get();
    // Two seconds let the sounds of the scene's start run out. A voice ending between the two
    // counts could otherwise hide the fanfare.
    world.AdvanceSeconds(2);
    const size_t voices = sounds->voiceCount();
    // Captures the island directly, without a fight, and the count is read in the same frame.
    island->SetCaptured();
    EXPECT_GT(sounds->voiceCount(), voices);
}

}  // namespace
}  // namespace gw
