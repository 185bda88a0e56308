// The content of fishing and the sea's dangers: a bad number or reference in
// data/monsters.json or in the zone sections of data/world.json names the file and field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/ai/Factions.h"
#include "game/customisation/Catalogues.h"
#include "game/core/Content.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/DangerTunables.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct EditedData {
    fs::path dir;
    EditedData() {
        dir = fs::temp_directory_path() / ("gw_dangers_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(fs::path(GW_SOURCE_DIR) / "data"))
            fs::copy_file(f.path(), dir / f.path().filename(), fs::copy_options::overwrite_existing);
        Content::SetDataDir(dir.string());
    }
    ~EditedData() {
        Content::SetDataDir("");
        fs::remove_all(dir);
    }
    void Edit(const std::string& file, const std::function<void(json&)>& edit) const {
        json j = json::parse(std::ifstream(dir / file));
        edit(j);
        std::ofstream(dir / file) << j.dump(1);
    }
};

TEST(SeaDangersContent, ABadValueNamesTheFileAndTheField) {
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        const char* field;
    };
    const Case cases[] = {
        {"monsters.json", [](json& j) { j["tentacleMonster"]["tentacles"] = 0; }, "tentacleMonster.tentacles"},
        {"monsters.json", [](json& j) { j["tentacleMonster"]["maxY"] = -100; }, "tentacleMonster.maxY"},
        {"monsters.json", [](json& j) { j["megalodon"]["kinds"][1]["prob"] = -1; }, "megalodon.kinds[1].prob"},
        {"monsters.json", [](json& j) { j["megalodon"]["kinds"] = json::array(); }, "megalodon.kinds"},
        {"monsters.json", [](json& j) { j["monsterZones"]["quietMax"] = 1; }, "monsterZones.quietMax"},
        {"monsters.json", [](json& j) { j["rockZones"]["radiusInactive"] = 10; }, "rockZones.radiusInactive"},
        {"monsters.json", [](json& j) { j["crab"].erase("guardRadius"); }, "crab.guardRadius"},
        {"world.json", [](json& j) { j["fishing"][0]["stock"] = 0; }, "fishing[0].stock"},
        {"world.json", [](json& j) { j["fishing"][1]["island"] = "nowhere"; }, "fishing[1].island"},
        {"world.json", [](json& j) { j["rockZones"][2]["index"] = j["rockZones"][0]["index"]; }, "rockZones[2].index"},
        {"world.json", [](json& j) { j["monsterZones"][0]["points"][1] = {99999, 0}; }, "monsterZones[0].points[1]"},
        {"world.json", [](json& j) { j["monsterZones"][0]["id"] = j["fishing"][0]["id"]; }, "monsterZones[0].id"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        EditedData data;
        data.Edit(c.file, c.edit);
        try {
            Catalogues::Load();
            Factions::Load();
            WorldContent::Load();
            if (std::string(c.file) == "monsters.json") DangerTunables::Load();
            else SeaZonesContent::Load();
            ADD_FAILURE() << "loaded with a bad " << c.field;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), c.file) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

TEST(SeaDangersContent, TheShippedWorldHasItsZonesBetweenTheIslands) {
    TestWorld world;
    Catalogues::Load();
    Factions::Load();
    const SeaZonesContent& z = SeaZonesContent::Get();
    EXPECT_GE(z.fishing.size(), 3u);
    EXPECT_GE(z.monsterZones.size(), 3u);
    EXPECT_GE(z.rockZones.size(), 6u);
    // No zone lies inside an island's capture zone, and farther rock zones count higher.
    auto clear = [](Vector2 p, float margin) {
        for (const IslandContent& i : WorldContent::Get().islands)
            if (glm::length(p - i.pos) < i.zoneRadius + margin) return false;
        return true;
    };
    for (const auto& g : z.fishing) EXPECT_TRUE(clear(g.pos, g.radius)) << g.id;
    for (const auto& m : z.monsterZones)
        for (Vector2 p : m.points) EXPECT_TRUE(clear(p, 40.0f)) << m.id;
    float last = -1.0f;
    std::vector<RockZoneContent> rocks = z.rockZones;
    std::sort(rocks.begin(), rocks.end(), [](auto& a, auto& b) { return a.index < b.index; });
    for (const auto& r : rocks) {
        EXPECT_TRUE(clear(r.pos, 40.0f)) << r.id;
        EXPECT_GT(glm::length(r.pos), last) << r.id << ": dangers rise with distance from home";
        last = glm::length(r.pos);
    }
}

}  // namespace
}  // namespace gw
