// What each danger of the sea pays and what it costs: in the real sea scene, headless, the
// player's ship (at the upgrade level a player has when they get that far out) meets one
// danger at a time, fights it with the fight autopilot and gathers its loot: a pirate near
// home and one out at sea, a rock zone's treasure near home, the megalodon of each kind, the
// tentacle monster of each level, a crab guardian with its treasure. Roaming pirates are held
// back so nothing else joins in. Several seeds each.
//
//   bench_danger_rewards [seeds]      (default 5)
//
// One JSON line per danger: its distance from home, the player's steps, seconds to the end of
// the fight and the loot, hit points lost, deaths, gold, and the cargo's worth at the best
// price any market pays for it; means over the seeds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/SeaBench.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ai/PirateZoneSpawner.h"
#include "game/ai/ShipDefendersParams.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/core/TimerEvents.h"
#include "game/islands/IslandCapturable.h"
#include "game/monsters/MonsterCrab.h"
#include "game/monsters/RocksZone.h"
#include "game/monsters/RocksZoneSwitcher.h"
#include "game/monsters/MonstersZone.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/monsters/TentacleMonster.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/scenes/WorldContent.h"
#include "game/ship/ShipParams.h"
#include "game/templates/SeaShips.h"

using namespace gw;

namespace {

using bench::All;
using bench::kFps;

// The best price a market anywhere pays for a unit of the kind.
int BestPrice(const CargoResource* kind) {
    int best = 0;
    for (const IslandContent& i : WorldContent::Get().islands)
        for (const ResourceInfo& g : i.market.resources)
            if (g.resource == kind) best = std::max(best, g.costSell());
    return best;
}

int CargoWorth() {
    int worth = 0;
    for (CargoResource* k : CargoKinds::All()) worth += k->count() * BestPrice(k);
    return worth;
}

struct Danger {
    std::string name;
    Vector2 at;        // where the player meets it (x, z)
    int steps;         // the player's steps of hull, sails, cannons
    // Puts the danger out; returns its receiver (may be null for a treasure: nothing to fight).
    std::function<DamageReciever*(std::function<void(int)> frames)> setUp;
};

struct Figures {
    double seconds = 0, hpLost = 0, deaths = 0, gold = 0, cargo = 0, beaten = 0, fromHome = 0;
};

Figures Meet(const Danger& d, uint64_t seed) {
    bench::SeaRun sea(seed, [&](MemoryStore& store) {
        store.SetInt("isStartSceneShowed", 1);
        store.SetInt("dailyTimer", 2147483647);
        for (const char* k : {"pp_hull", "pp_sails", "pp_cannons"}) store.SetInt(k, d.steps);
    });
    auto frames = [&](int n) { sea.Frames(n); };
    frames(5);
    // A quiet sea: no roaming pirates, no islands but home, no rock or monster zone, no
    // megalodon coming; each danger brings out its own.
    if (PirateZoneSpawner* p = PirateZoneSpawner::instance()) p->SetEnabled(false);
    for (IslandCapturable* i : All<IslandCapturable>())
        if (i->id != "i1") i->gameObject().SetActive(false);
    for (RocksZoneSwitcher* z : All<RocksZoneSwitcher>()) z->SetEnabled(false);
    for (RocksZone* z : All<RocksZone>()) z->gameObject().SetActive(false);
    for (MonstersZone* z : All<MonstersZone>()) z->gameObject().SetActive(false);
    for (TimerEvents* t : All<TimerEvents>()) t->SetEnabled(false);
    const Vector3 at(d.at.x, 0.0f, d.at.y);
    SceneInfo::TeleportPlayer(at, Quat::Euler(0.0f, Vec::Yaw(-at), 0.0f));
    frames(2);
    DamageReciever* me = SceneInfo::player()->GetComponent<DamageReciever>();
    const int gold0 = PlayersResources::gold().value(), cargo0 = CargoWorth(), deaths0 = Stats().deaths;
    const double t0 = Time::timeSinceLevelLoadD();
    Ref<DamageReciever> foe(d.setUp(frames));
    Figures f;
    const Vector3 met = foe ? foe->transform().position() : SceneInfo::player()->transform().position();
    f.fromHome = std::sqrt(met.x * met.x + met.z * met.z);
    float lastHp = me->hp;
    auto watch = [&] {
        if (me->hp < lastHp) f.hpLost += lastHp - me->hp;
        lastHp = me->hp;
    };
    // The fight, then the loot: the autopilot gathers what floats once no enemy is left.
    double beatenAt = -1.0;
    for (double e = 0.0; e < 300.0; e += 1.0 / kFps) {
        if (me->hp <= 0.0f) break;
        const bool done = Hooks().fight(e);
        if (beatenAt < 0.0 && (!foe || !foe->IsAlive())) beatenAt = e;
        // Beaten (a monster drops its loot once it has sunk) and its loot gathered: what else
        // the autopilot would go for (an island's towers in sight) is another matter.
        if (beatenAt >= 0.0 && e - beatenAt > 8.0 &&
            (done || !ShipsPickerResourcesList::GetNearestPicker(SceneInfo::player()->transform().position(), 300.0f, nullptr)))
            break;
        frames(1);
        watch();
    }
    if (Hooks().stopAutopilot) Hooks().stopAutopilot();
    f.beaten = !foe || !foe->IsAlive() ? 1 : 0;
    f.seconds = Time::timeSinceLevelLoadD() - t0;
    f.deaths = Stats().deaths - deaths0;
    f.gold = PlayersResources::gold().value() - gold0;
    f.cargo = CargoWorth() - cargo0;
    return f;
}

// Roaming ship skill and steps for a place, as the spawner draws them.
int SkillAt(Vector2 p) {
    const PirateZoneSpawner* s = PirateZoneSpawner::instance();
    return s ? s->GetShipSkillAtPos(Vector3(p.x, 0.0f, p.y)) : 0;
}

DamageReciever* Pirate(Vector2 at, std::function<void(int)>& frames) {
    GameObject* player = SceneInfo::player();
    const Vector3 p = player->transform().position() + player->transform().forward() * 120.0f;
    GameObject* ship = Instantiate(*Templates::Find(SeaShips::kPirate), p, Quat::Euler(0.0f, 0.0f, 0.0f),
                                   SceneInfo::levelHolder() ? &SceneInfo::levelHolder()->transform() : nullptr);
    if (ShipParams* sp = ship->GetComponent<ShipParams>()) ShipDefendersParams::ApplySkill(*sp, SkillAt(at));
    frames(2);
    return ship->GetComponent<DamageReciever>();
}

DamageReciever* Megalodon(int kind) {
    std::vector<SharkMegaladone*> all = All<SharkMegaladone>();
    if (all.empty()) return nullptr;
    SharkMegaladone* m = all.front();
    for (size_t i = 0; i < m->sharkTypes.size(); ++i) m->sharkTypes[i].prob = static_cast<int>(i) == kind ? 1.0f : 0.0f;
    m->StartSwim();
    return m;
}

DamageReciever* Tentacle(const std::string& id, std::function<void(int)>& frames) {
    for (MonstersZone* z : All<MonstersZone>()) {
        if (z->gameObject().name != id) continue;
        z->gameObject().SetActive(true);
        z->respawnTimer = 0.0f;
        const Vector3 p = z->transform().position();
        SceneInfo::TeleportPlayer(p + Vec::Normalized(-p) * 60.0f, Quat::Euler(0.0f, Vec::Yaw(p), 0.0f));
        for (int i = 0; i < 10 * kFps && !z->monster; ++i) frames(1);
        frames(2);   // it has started: whole
        return z->monster.get();
    }
    return nullptr;
}

DamageReciever* RockZone(const std::string& id, std::function<void(int)>& frames) {
    for (const RockZoneContent& r : SeaZonesContent::Get().rockZones) {
        if (r.id != id) continue;
        const Vector3 p(r.pos.x, 0.0f, r.pos.y);
        SceneInfo::TeleportPlayer(p + Vec::Normalized(-p) * 90.0f, Quat::Euler(0.0f, Vec::Yaw(p), 0.0f));
        for (RocksZone* z : All<RocksZone>())
            if (z->gameObject().name == id) z->gameObject().SetActive(true);
        frames(2 * kFps);   // the spawn places lay out treasure and guardian
        for (MonsterCrab* c : All<MonsterCrab>())
            if (c->IsAlive() && glm::length(Vector2(c->transform().position().x - p.x, c->transform().position().z - p.z)) < 80.0f)
                return c;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<Danger> dangers;
    auto add = [&](std::string name, Vector2 at, int steps, std::function<DamageReciever*(std::function<void(int)>&)> f) {
        dangers.push_back({std::move(name), at, steps, [f](std::function<void(int)> frames) { return f(frames); }});
    };
    add("pirate near home", {-40, 320}, 0, [](auto& fr) { return Pirate({-40, 320}, fr); });
    add("pirate out at sea", {700, 300}, 10, [](auto& fr) { return Pirate({700, 300}, fr); });
    add("pirate far out", {1150, 300}, 20, [](auto& fr) { return Pirate({1150, 300}, fr); });
    add("treasure r0 (no guardian)", {300, 120}, 0, [](auto& fr) { return RockZone("r0", fr); });
    const Vector2 sharkAt[3] = {{-150, 370}, {-700, 380}, {1150, 300}};
    for (int k = 0; k < 3; ++k)
        add("megalodon kind " + std::to_string(k), sharkAt[k], k * 10, [k](auto&) { return Megalodon(k); });
    for (const char* m : {"m1", "m3", "m4"})
        add(std::string("tentacle monster ") + m, {0, 0}, std::string(m) == "m4" ? 20 : 10,
            [m](auto& fr) { return Tentacle(m, fr); });
    for (const char* r : {"r4", "r7"})
        add(std::string("crab and treasure ") + r, {0, 0}, std::string(r) == "r7" ? 20 : 10,
            [r](auto& fr) { return RockZone(r, fr); });

    for (const Danger& d : dangers) {
        Figures sum;
        for (int s = 1; s <= seeds; ++s) {
            Figures f = Meet(d, static_cast<uint64_t>(s));
            sum.seconds += f.seconds, sum.hpLost += f.hpLost, sum.deaths += f.deaths;
            sum.gold += f.gold, sum.cargo += f.cargo, sum.beaten += f.beaten, sum.fromHome += f.fromHome;
        }
        auto mean = [&](double v) { return std::round(v / seeds * 10.0) / 10.0; };
        nlohmann::json line = {{"danger", d.name},     {"from_home", std::round(sum.fromHome / seeds)}, {"steps", d.steps},          {"seconds", mean(sum.seconds)},
                               {"hp_lost", mean(sum.hpLost)}, {"deaths", mean(sum.deaths)}, {"beaten", mean(sum.beaten)},
                               {"gold", mean(sum.gold)}, {"cargo_worth", mean(sum.cargo)}};
        std::printf("%s\n", line.dump().c_str());
        std::fflush(stdout);
    }
    return 0;
}
