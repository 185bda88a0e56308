/*
 * Checks which factions count as enemies, how a list looks a faction up, where the player's looks
 * come from and how a broken data file is reported. The relation and list tests build bare
 * factions in memory, while the last two work on the shared state behind Factions and so create a
 * TestWorld first. In the error test catalogues are loaded ahead of factions, because a faction
 * entry refers to catalogues by name. That test also redirects the data directory to a temporary
 * one which it fills and removes itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "game/ai/Factions.h"
#include "game/ai/FactionsRelations.h"
#include "game/core/Content.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/Catalogues.h"
#include "game/ship/ShipPlayersParams.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Sets just the id, which is what the relation and lookup tests depend on. The caller owns the
// result and must keep it alive while a list or a relation call uses the raw pointer.
std::unique_ptr<Faction> Make(int32_t id) {
    auto f = std::make_unique<Faction>();
    f->id = id;
    return f;
}

struct HostilityCase {
    int a, b;
    bool enemies;
};

TEST(FactionsRelations, HostilityTable) {
    // In these rows a pair is hostile when the ids differ and one of them is 0, 11 or 22. So 11
    // against 4 is hostile, while 3 against 7 and -1 against 99 are not. Several pairs appear in
    // both orders to show that the relation is symmetric.
    const HostilityCase cases[] = {
        {0, 5, true},   {5, 0, true},   {0, 0, false},  {11, 11, false}, {11, 22, true}, {22, 11, true},
        {3, 7, false},  {22, 0, true},  {11, 4, true},  {22, 9, true},   {0, 11, true},  {22, 22, false},
        {-1, 99, false}, {1, 1, false},
    };
    for (const auto& c : cases) {
        // Equal ids still give two separate objects, so {0, 0} proves that ids are compared rather
        // than addresses.
        auto a = Make(c.a), b = Make(c.b);
        EXPECT_EQ(FactionsRelations::IsEnemy(a.get(), b.get()), c.enemies) << c.a << " vs " << c.b;
        EXPECT_EQ(FactionsRelations::IsFriend(a.get(), b.get()), !c.enemies) << c.a << " vs " << c.b;
    }
    auto self = Make(0);
    EXPECT_FALSE(FactionsRelations::IsEnemy(self.get(), self.get()));
}

TEST(FactionsRelations, MissingFactionIsNobodysEnemy) {
    auto zero = Make(0);
    EXPECT_FALSE(FactionsRelations::IsEnemy(nullptr, zero.get()));
    EXPECT_FALSE(FactionsRelations::IsEnemy(zero.get(), nullptr));
    EXPECT_TRUE(FactionsRelations::IsFriend(zero.get(), nullptr));
    // A dropped asset reads as missing through a Ref.
    auto temp = Make(11);
    Ref<Faction> gone(temp.get());
    EXPECT_TRUE(FactionsRelations::IsEnemy(gone, Ref<Faction>(zero.get())));
    // Ids 11 and 0 were hostile a line earlier. Destroying the faction makes the Ref read as null,
    // and the same call then falls under the missing-faction rule.
    temp.reset();
    EXPECT_FALSE(FactionsRelations::IsEnemy(gone, Ref<Faction>(zero.get())));
}

TEST(FactionsList, FirstMatchThenFallbackByPosition) {
    // Two entries share id 3, so the lookup result shows which one wins: the earlier, b at
    // position 1.
    auto a = Make(7), b = Make(3), c = Make(3);
    FactionsList list;
    list.factions = {a.get(), b.get(), c.get()};
    list.defaultFaction = 0;  // the element at position 0, not the faction with id 0
    EXPECT_EQ(list.GetFactionById(3), b.get());
    EXPECT_EQ(list.GetFactionById(0), a.get());
    list.defaultFaction = 2;
    // No entry has id 42, so the default position 2 decides and gives c, the entry that a lookup
    // by id 3 does not reach.
    EXPECT_EQ(list.GetFactionById(42), c.get());
}

TEST(Factions, LoadedAssetsAndPlayersLooks) {
    TestWorld world;
    Factions::EnsureLoaded();
    FactionPlayer* player = Factions::Player();
    ASSERT_NE(player, nullptr);
    Faction* pirates = Factions::Find("pirates");
    ASSERT_NE(pirates, nullptr);
    EXPECT_TRUE(FactionsRelations::IsEnemy(player, pirates));

    // Minimap: white for the player whatever the sails; the sails colour for others.
    EXPECT_EQ(player->GetMinimapColor(), Color::White());
    EXPECT_EQ(pirates->GetMinimapColor(), pirates->sailsColor);

    // The player's looks follow the stored choices at every call.
    const ColorsFactory* sails = Catalogues::FindColors("sails");
    // The stored choice changes after loading and nothing is reloaded before the getter runs, so a
    // colour cached at load time would fail here.
    ShipPlayersParams::Get().ColourSails.SetValue(3);
    EXPECT_EQ(player->GetSailsColor(), sails->GetItemByIndex(3).item);
    PlayerSettings::Get().flagColor.SetValue(1);
    EXPECT_EQ(player->GetBaseColor(), player->factoryBaseColours->GetItemByIndex(1).item);
    PlayerSettings::Get().flagIcon.SetValue(2);
    EXPECT_EQ(player->GetFlagIcon(), player->factoryIcons->GetItemByIndex(2).item);
    EXPECT_EQ(player->GetIconColor(), player->factoryIconsColours->GetItemByIndex(2).item);  // default index 2
    // The detail layer stays the asset's own.
    EXPECT_EQ(player->GetDetailsColor(), player->detailsColor);
}

// A broken data file stops loading with the file and the field named.
TEST(Factions, ContentErrorsNameFileAndField) {
    struct Case {
        const char* factions;
        const char* field;
    };
    // The rows for "q" have no player entry either, yet they expect the path of the bad value.
    // Errors inside an entry must therefore be raised before the check that the list has a player,
    // which reports plain "factions" as in the second row. In the third row position 4 lies
    // outside a list of one.
    const Case cases[] = {
        {R"({"factions": [{"name": "p", "id": "one", "player": true}]})", "factions[0].id"},
        {R"({"factions": [{"name": "p", "id": 1}]})", "factions"},
        {R"({"defaultFaction": 4, "factions": [{"name": "p", "id": 1, "player": true, "factoryBaseColours": "flag_colors",
             "factoryIcons": "flag_icons", "factoryIconsColours": "flag_icon_colors"}]})", "defaultFaction"},
        {R"({"factions": [{"name": "p", "id": 1, "player": true, "factoryBaseColours": "nope",
             "factoryIcons": "flag_icons", "factoryIconsColours": "flag_icon_colors"}]})", "factions[0].factoryBaseColours"},
        {R"({"factions": [{"name": "q", "id": 2, "sailsColor": [2, 0, 0]}]})", "factions[0].sailsColor[0]"},
        {R"({"factions": [{"name": "q", "id": 2, "flagIcon": "emblem_teapot"}]})", "factions[0].flagIcon"},
        {R"({"factions": [{"name": "q", "id": 2, "flagMaterial": "velvet"}]})", "factions[0].flagMaterial"},
    };
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("gw_factions_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(GW_SOURCE_DIR) / "data" / Catalogues::kFile, dir / Catalogues::kFile,
                  fs::copy_options::overwrite_existing);
    for (const Case& c : cases) {
        TestWorld world;
        Content::SetDataDir(dir.string());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dir / Factions::kFile) << c.factions;
        Catalogues::Load();
        try {
            Factions::Load();
            // This failure is not fatal, so the remaining cases still run and the directory is
            // still removed.
            ADD_FAILURE() << "loaded: " << c.factions;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), Factions::kFile);
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
        // A load that threw must not leave a half-filled list marked as loaded.
        EXPECT_FALSE(Factions::IsLoaded());
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gw
