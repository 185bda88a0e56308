/*
 * Breaks the shipped data one value at a time and expects loading to fail with an error that names
 * the exact spot. Each table row gives a file, where to write, what to write and the field path to
 * look for. For each row the test builds a fresh copy of the JSON files with that single change,
 * so the error can be tied to it. A second test expects a load with no change to succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One bad value put into a copy of the shipped data, and the field the error must name.
struct BadValue {
    const char* file;
    const char* pointer;   // where in the file (JSON pointer; the last key may be new)
    // Parsed as JSON before it is written, so a string needs its own quotes inside the literal,
    // and a large number keeps all its digits up to the parser.
    const char* value;     // the JSON written there
    // The same place as the pointer, in the loader's spelling: /border/size/1 becomes
    // border.size[1].
    const char* field;     // the field path the message names
};

// The values go wrong in different ways. 2000000000 still fits a signed 32-bit int, so only a
// range check stops it, while 4000000000 does not fit. 18446744073709551615 is the largest
// unsigned 64-bit number and turns into -1 when read as signed. Some zeros stand where a value
// must be positive, and names such as no_such_table refer to something that has to be defined
// elsewhere.
const BadValue kBadValues[] = {
    {"world.json", "/islands/3/shipsCount", "100000", "islands[3].shipsCount"},
    {"world.json", "/border/segmentsCount", "2000000000", "border.segmentsCount"},
    {"world.json", "/islands/2/shipsSkill", "2000000000", "islands[2].shipsSkill"},
    {"world.json", "/islands/2/towersSkill", "-1", "islands[2].towersSkill"},
    {"world.json", "/islands/1/seed", "18446744073709551615", "islands[1].seed"},
    {"world.json", "/islands/1/radius", "0", "islands[1].radius"},
    {"world.json", "/islands/1/towerPoints/0/1", "1e7", "islands[1].towerPoints[0][1]"},
    {"world.json", "/start/pos/0", "1e30", "start.pos[0]"},
    {"world.json", "/border/size/1", "-1650", "border.size[1]"},
    {"world.json", "/islands/4/market/1/costBuy", "0", "islands[4].market[1].costBuy"},
    {"world.json", "/islands/4/market/0/resource", "\"gold\"", "islands[4].market[0].resource"},
    {"world.json", "/islands/6/cameras/flag/fov", "200", "islands[6].cameras.flag.fov"},
    {"world.json", "/markets/restockSeconds", "0", "markets.restockSeconds"},
    {"world.json", "/port/repairSeconds", "-5", "port.repairSeconds"},
    {"cargo.json", "/kinds/0/priceInGold", "-3", "kinds[0].priceInGold"},
    {"cargo.json", "/kinds/1/priceInGold", "18446744073709551615", "kinds[1].priceInGold"},
    {"cargo.json", "/kinds/1/maxCount", "-1", "kinds[1].maxCount"},
    {"cargo.json", "/lootTables/0/gold/probEnd", "-1", "lootTables[0].gold.probEnd"},
    {"cargo.json", "/lootTables/0/maxCount", "100000", "lootTables[0].maxCount"},
    {"cargo.json", "/lootTables/0/gold/maxCountStart", "0", "lootTables[0].gold.maxCountStart"},
    {"cargo.json", "/lootTables/0/resources/0/maxCountEnd", "4000000000", "lootTables[0].resources[0].maxCountEnd"},
    {"upgrade_costs.json", "/hull/0/amount1", "-120", "hull[0].amount1"},
    {"upgrade_costs.json", "/sails/1/delta1", "2000000000", "sails[1].delta1"},
    {"upgrade_costs.json", "/fishing/0/levelsCount", "0", "fishing[0].levelsCount"},
    {"catalogues.json", "/colors/0/items/2/cost", "-300", "colors[0].items[2].cost"},
    {"catalogues.json", "/icons/0/items/0/index", "18446744073709551615", "icons[0].items[0].index"},
    {"factions.json", "/factions/1/id", "-1", "factions[1].id"},
    {"factions.json", "/defaultFaction", "99", "defaultFaction"},
    {"ui.json", "/windows/time_show", "0", "windows.time_show"},
    {"ui.json", "/preloader/load_speed", "-1", "preloader.load_speed"},
    {"ui.json", "/repeat_button/repeat_period_end", "2", "repeat_button.repeat_period_end"},
    {"ui.json", "/sea_hud/edge_markers/count", "100000", "sea_hud.edge_markers.count"},
    {"ui.json", "/sea_hud/island_name/margin", "-1", "sea_hud.island_name.margin"},
    {"ui.json", "/sea_hud/follow_buttons/left", "-1", "sea_hud.follow_buttons.left"},
    {"maps.json", "/minimap/scale", "0", "minimap.scale"},
    {"maps.json", "/fog/texture", "100000", "fog.texture"},
    {"ships.json", "/escorts/unlockCost/1", "-5", "escorts.unlockCost[1]"},
    {"ships.json", "/agroRadius/escort", "0", "agroRadius.escort"},
    {"upgrade_costs.json", "/escort/0/amount1", "-1", "escort[0].amount1"},
    {"assault.json", "/attackZoneExtra", "-1", "attackZoneExtra"},
    {"assault.json", "/borderBeyondZone", "10", "borderBeyondZone"},
    {"rewards.json", "/daily/rewards/1/amount", "0", "daily.rewards[1].amount"},
    {"rewards.json", "/daily/rewards/2/resource", "\"doubloons\"", "daily.rewards[2].resource"},
    {"rewards.json", "/roulette/prizes/0/prob", "-1", "roulette.prizes[0].prob"},
    {"rewards.json", "/roulette/maxRotationSpeed", "1e9", "roulette.maxRotationSpeed"},
    {"rewards.json", "/capture/lootTable", "\"no_such_table\"", "capture.lootTable"},
};

TEST(ContentRanges, EveryBadValueNamesItsFileAndField) {
    // Taken once before the loop, because each round points the data directory at the copy.
    const fs::path shipped = Content::DataDir();
    const fs::path dir = fs::temp_directory_path() / ("gw-ranges-" + std::to_string(::getpid()));
    for (const BadValue& c : kBadValues) {
        TestWorld world;
        // By default copy_file fails when the target exists, so the last row's folder has to go
        // first; this also clears its bad file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().extension() == ".json") fs::copy_file(e.path(), dir / e.path().filename());
        json doc = json::parse(std::ifstream(shipped / c.file));
        json::json_pointer ptr(c.pointer);
        // Writing through a JSON pointer creates missing parents, so without this check a renamed
        // section would be invented and the row would no longer test a real field.
        ASSERT_TRUE(doc.contains(ptr.parent_pointer())) << c.file << c.pointer << ": the shipped data has changed shape";
        doc[ptr] = json::parse(c.value);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the load.
        std::ofstream(dir / c.file) << doc.dump();

        Content::SetDataDir(dir.string());
        std::string error;
        EXPECT_FALSE(LoadGameContent(error)) << c.file << c.pointer << " = " << c.value << " was accepted";
        // The colon closes the path, so a longer field that merely starts with the expected one
        // does not match.
        EXPECT_NE(error.find(std::string("content error in ") + c.file + ", field " + c.field + ":"), std::string::npos)
            << c.file << c.pointer << ": " << error;
    }
    fs::remove_all(dir);
}

TEST(ContentRanges, ShippedDataLoads) {
    TestWorld world;
    std::string error;
    EXPECT_TRUE(LoadGameContent(error)) << error;
}

}  // namespace
}  // namespace gw
