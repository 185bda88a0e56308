// The difficulty: stored with the settings, chosen in the settings window or by a script, and
// applied to an island's defence (towers, ships, boss) and to the raids (the raider's skill,
// the wait before a raid). The factors come from an edited copy of data/difficulty.json, so
// the expected skills are plain numbers. A defender's fishing parameter is 5 x its skill.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "game/core/Difficulty.h"
#include "game/core/PlayerSettings.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandAttackButton.h"
#include "game/islands/ReCaptureDefenderSpawner.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/localisation/Texts.h"
#include "support/EditedData.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {
using testing::DefenderTemplates;
using testing::EditedData;
using testing::MakeHub;
using testing::MakeIsland;
using testing::NewFaction;
using Level = Difficulty::Level;

// Easy halves, Hard doubles: skills and waits become easy to read.
void HalfAndDouble(const EditedData& data) {
    data.Edit(DifficultyContent::kFile, [](nlohmann::json& j) {
        j["easy"] = {{"defenceSkill", 0.5}, {"raidSkill", 0.5}, {"raidWait", 2.0}};
        j["hard"] = {{"defenceSkill", 2.0}, {"raidSkill", 2.0}, {"raidWait", 0.5}};
    });
    DifficultyContent::Load();
}

TEST(Difficulty, ScalesTheDefenceAndTheRaidsAndNormalChangesNothing) {
    struct Case {
        Level level;
        int stored;
        int tower, ship, boss, raider;   // skills: towers 10, ships 20, boss 55, the raided island 20
        float firstWait;                 // of 300 s
    };
    const Case cases[] = {
        {Level::Easy, 0, 5, 10, 28, 10, 600.0f},   // 27.5 rounds to even
        {Level::Normal, 1, 10, 20, 55, 20, 300.0f},
        {Level::Hard, 2, 20, 40, 110, 40, 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Difficulty::Name(c.level));
        TestWorld world;
        EditedData data("difficulty");
        HalfAndDouble(data);
        EXPECT_EQ(Difficulty::Current(), Level::Normal) << "a fresh store plays Normal";
        Difficulty::Set(c.level);
        EXPECT_EQ(world.store().GetInt("difficulty", -1), c.stored);

        auto own = NewFaction(0), pirates = NewFaction(11);
        MakeHub(own.get(), GameObject::Create("Player"));
        DefenderTemplates defenders;
        IslandCapturable* island = MakeIsland("east", pirates.get(), {}, &defenders, 1);
        island->shipsCount = 1;
        island->towersSkill = 10;
        island->shipsSkill = 20;
        island->OnZoneEntered();   // the faction's last island: a boss too
        const auto& live = island->GetDefendersSpawner()->spawnedDamageRecievers();
        ASSERT_EQ(live.size(), 3u);
        EXPECT_EQ(live[0]->GetComponent<ShipParams>()->fishing, 5 * c.tower);
        EXPECT_EQ(live[1]->GetComponent<ShipParams>()->fishing, 5 * c.ship);
        EXPECT_EQ(live[2]->GetComponent<ShipParams>()->fishing, 5 * c.boss);

        auto* raid = GameObject::Create("Raid")->AddComponent<ReCaptureDefenderSpawner>(
            [&](ReCaptureDefenderSpawner& s) { s.shipTemplate = &defenders.ship; });
        raid->Init(nullptr, island);
        raid->OnZoneEnter();
        ASSERT_TRUE(raid->defender);
        EXPECT_EQ(raid->defender->GetComponent<ShipParams>()->fishing, 5 * c.raider);

        auto* raids = GameObject::CreateInactive("Raids")->AddComponent<ReCaptureIsland>(
            [](ReCaptureIsland& r) { r.firstDelayMin = r.firstDelayMax = 300; });
        EXPECT_FLOAT_EQ(raids->DrawWaitingTime(), c.firstWait);
    }
}

// The strength the attack button shows: the defence against the ship, adding up its defenders,
// the boss of a faction's last island with them, scaled by the difficulty, and less against a
// better ship.
TEST(Difficulty, TheDefencesStrengthAgainstTheShip) {
    TestWorld world;
    EditedData data("difficulty_strength");
    HalfAndDouble(data);
    auto own = NewFaction(0), pirates = NewFaction(11);
    MakeHub(own.get());
    IslandCapturable* island = MakeIsland("a", pirates.get(), {});
    IslandCapturable* other = MakeIsland("b", pirates.get(), {1000, 0, 0});   // so "a" is not the last
    island->shipsSkill = 10;
    island->shipsCount = 1;
    auto* ship = GameObject::Create("Ship")->AddComponent<ShipParams>();
    ship->InitParams(50, 50, 50, 50, 0);
    const float one = IslandAttackButton::DefenceStrength(*island, *ship);
    EXPECT_GT(one, 0.0f);
    island->shipsCount = 2;
    EXPECT_FLOAT_EQ(IslandAttackButton::DefenceStrength(*island, *ship), 2.0f * one) << "two ships, twice the strength";
    island->shipsCount = 1;
    Difficulty::Set(Level::Hard);
    EXPECT_GT(IslandAttackButton::DefenceStrength(*island, *ship), one);
    Difficulty::Set(Level::Easy);
    EXPECT_LT(IslandAttackButton::DefenceStrength(*island, *ship), one);
    Difficulty::Set(Level::Normal);
    ship->InitParams(75, 75, 75, 75, 0);
    EXPECT_LT(IslandAttackButton::DefenceStrength(*island, *ship), one) << "a better ship meets a weaker defence";
    ship->InitParams(50, 50, 50, 50, 0);
    other->gameObject().SetActive(false);   // now the pirates' last island: its boss counts too
    EXPECT_GT(IslandAttackButton::DefenceStrength(*island, *ship), one + 1.0f);
}

TEST(Difficulty, AStoredNumberOutsideTheLevelsPlaysNormal) {
    TestWorld world;
    for (int stored : {-1, 3, 99}) {
        world.store().SetInt("difficulty", stored);
        PlayerSettings::Get().difficulty.isInited = false;   // read the store again
        EXPECT_EQ(Difficulty::Current(), Level::Normal) << stored;
    }
}

TEST(Difficulty, ABadFactorNamesTheFileAndTheField) {
    struct Case {
        std::function<void(nlohmann::json&)> edit;
        const char* field;
    };
    const Case cases[] = {
        {[](nlohmann::json& j) { j["easy"]["defenceSkill"] = 0.0; }, "easy.defenceSkill"},
        {[](nlohmann::json& j) { j["hard"]["raidWait"] = 10; }, "hard.raidWait"},
        {[](nlohmann::json& j) { j["hard"].erase("raidSkill"); }, "hard.raidSkill"},
        {[](nlohmann::json& j) { j["easy"]["raidSkill"] = 1.5; }, "easy.raidSkill"},   // harder than Normal
        {[](nlohmann::json& j) { j["hard"]["defenceSkill"] = 0.8; }, "hard.defenceSkill"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        EditedData data("difficulty_bad");
        data.Edit(DifficultyContent::kFile, c.edit);
        try {
            DifficultyContent::Load();
            ADD_FAILURE() << "loaded with a bad " << c.field;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), DifficultyContent::kFile) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

// The settings window's button steps Easy, Normal, Hard and shows the level in the player's
// language; a script chooses a level by name, and the state line tells it.
TEST(Difficulty, ChosenInTheSettingsWindowOrByAScript) {
    TestWorld world;
    world.store().SetInt("isStartSceneShowed", 1);
    world.store().SetInt("dailyTimer", 2147483647);
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(2);
    GameObject::Find("HUD/Pause")->GetComponent<Button>()->Click();
    world.AdvanceSeconds(0.6);
    GameObject::Find("Windows/PausePanel/Box/Body/SettingsButton")->GetComponent<Button>()->Click();
    world.AdvanceSeconds(0.6);
    GameObject* button = GameObject::Find("Windows/Settings/Box/Body/Difficulty/Toggle");
    ASSERT_NE(button, nullptr);
    Text* label = GameObject::Find("Windows/Settings/Box/Body/Difficulty/Toggle/Level/Text")->GetComponent<Text>();
    EXPECT_EQ(label->text, "Normal");
    const char* shown[] = {"Hard", "Easy", "Normal"};
    const int stored[] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
        button->GetComponent<Button>()->Click();
        EXPECT_EQ(label->text, shown[k]);
        EXPECT_EQ(world.store().GetInt("difficulty", -1), stored[k]);
    }
    Texts::SetLanguage("es");
    world.Advance(1);
    EXPECT_EQ(label->text, "Normal");
    button->GetComponent<Button>()->Click();
    EXPECT_EQ(label->text, "Difícil");
    Texts::SetLanguage("en");

    std::FILE* out = std::tmpfile();
    ScriptRunner runner{out, out};
    std::istringstream script("{\"difficulty\": \"easy\"}\n{\"difficulty\": \"very hard\"}\n");
    runner.Load(script);
    for (int i = 0; i < 5 && !runner.finished(); ++i) {
        runner.BeforeFrame();
        world.Advance(1);
    }
    std::fclose(out);
    EXPECT_EQ(Difficulty::Current(), Level::Easy);
    EXPECT_EQ(runner.errors(), 1) << "a name that is no level is reported";
    EXPECT_EQ(ScriptRunner::StateLine()["difficulty"], "easy");
}

}  // namespace
}  // namespace gw
