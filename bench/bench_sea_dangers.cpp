// One 60 Hz frame of the real sea scene in battle with every zone of the world switched on
// near the player, headless, on one core: the shipped world and 40 fighting ships with 300
// cannon balls in flight (as bench_sea_battle), plus every monster zone's monster risen at
// the ship, every rock zone switched on with its treasure and guardians, the ship fishing
// in a ground, the megalodon circling it and the ambient sharks. The same battle with the
// zones left as the game starts (quiet, far) is measured beside it as the anchor.
// Budget: the frame with every zone on stays under 1 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/core/SceneInfo.h"
#include "game/fishing/FishingController.h"
#include "game/monsters/MonsterCrab.h"
#include "game/monsters/MonstersZone.h"
#include "game/monsters/RocksZoneSwitcher.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/monsters/TentacleMonster.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/ship/Ship.h"
#include "game/templates/SeaShips.h"

using namespace gw;

namespace {

struct Figures {
    double median = 0, p99 = 0, mean = 0;
    int monstersUp = 0, crabs = 0;
};

template <typename T>
std::vector<T*> All() {
    std::vector<T*> out;
    for (GameObject* root : SceneManager::GetActiveScene().roots())
        for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
    return out;
}

Figures Run(bool zonesOn, int frames) {
    RunContext run;
    Log::SetEcho(false);
    Random::InitState(99);
    MemoryStore store;
    Storage::SetBorrowed(&store);
    VirtualClock clock;
    Engine engine(clock);
    RegisterGame();
    std::string error;
    if (!LoadGameContent(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    SceneManager::LoadNow("main");
    auto frame = [&] {
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    };
    frame();
    GameObject* player = SceneInfo::player();
    const FishingGroundContent& ground = SeaZonesContent::Get().fishing.front();
    const Vector3 at(ground.pos.x, 0.0f, ground.pos.y);
    if (zonesOn) {
        // The ship in a fishing ground; every monster zone's points at the ship; every rock
        // zone on; the megalodon come.
        SceneInfo::TeleportPlayer(at, Quat::Identity());
        for (MonstersZone* z : All<MonstersZone>()) {
            z->respawnTimer = 0.0f;
            for (size_t i = 0; i < z->zones.size(); ++i) z->zones[i] = at + Vector3(20.0f * static_cast<float>(i), 0, 30.0f);
            z->nearestZone = z->zones.front();
        }
        for (RocksZoneSwitcher* s : All<RocksZoneSwitcher>()) {
            s->radiusActive = 1e6f;
            s->radiusInactive = 2e6f;
            s->travelSpeed = 100;
        }
        for (int i = 0; i < 10; ++i) frame();
        for (SharkMegaladone* m : All<SharkMegaladone>()) m->StartSwim();
    }
    const Template* pirate = Templates::Find(SeaShips::kPirate);
    const Template* ball = Templates::Find(SeaShips::kBall);
    Faction* sides[2] = {Factions::Find("pirates"), Factions::Find("crimson_crown")};
    for (int i = 0; i < 40; ++i) {
        int pair = i / 2, side = i % 2;
        Vector3 centre(200.0f + (pair % 20) * 60.0f, 0, -300.0f - (pair / 20) * 60.0f);
        GameObject* go = Instantiate(*pirate, centre + Vector3(side ? 15.0f : -15.0f, 0, 0), Quat::Euler(0, side ? 0.0f : 180.0f, 0));
        if (Ship* s = go->GetComponent<Ship>()) s->faction = sides[side];
        if (auto* d = go->GetComponent<DamageReciever>()) {
            d->SetFaction(sides[side]);
            d->defaultHP = 1e9f;
        }
    }
    // The player and the monsters never die during the measurement.
    if (auto* d = player->GetComponent<DamageReciever>()) d->SetInvulnerability(1e9f);
    std::vector<Ref<ShipCannonBullet>> inFlight;
    auto topUp = [&] {
        inFlight.erase(std::remove_if(inFlight.begin(), inFlight.end(), [](auto& r) { return !r || r->spent(); }),
                       inFlight.end());
        while (static_cast<int>(inFlight.size()) < 300) {
            Vector3 from(Random::Range(-1500.0f, 1500.0f), 3.0f, Random::Range(-1400.0f, 1400.0f));
            Vector3 to = from + Vector3(Random::Range(-80.0f, 80.0f), 0, Random::Range(-80.0f, 80.0f));
            GameObject* go = Instantiate(*ball, from, Quat::Identity());
            auto* b = go->GetComponent<ShipCannonBullet>();
            b->Init(from, to, 1.0f, sides[0]);
            inFlight.emplace_back(b);
        }
    };
    for (int i = 0; i < 600; ++i) {   // ten seconds: the monsters are up, the treasure landed
        topUp();
        frame();
    }
    Figures f;
    for (TentacleMonster* m : All<TentacleMonster>()) {
        m->SetInvulnerability(1e9f);
        f.monstersUp += m->gameObject().activeInHierarchy() ? 1 : 0;
    }
    f.crabs = static_cast<int>(All<MonsterCrab>().size());
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        topUp();
        clock.Advance(1.0 / 60.0);
        auto t0 = std::chrono::steady_clock::now();
        engine.Frame();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    for (double v : ms) f.mean += v;
    f.mean /= static_cast<double>(ms.size());
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 600;
    Figures anchor = Run(false, frames);
    Figures on = Run(true, frames);
    std::printf("{\"quiet_median_ms\":%.3f,\"quiet_p99_ms\":%.3f,\"zones_median_ms\":%.3f,\"zones_p99_ms\":%.3f,"
                "\"zones_mean_ms\":%.3f,\"ratio\":%.2f,\"monsters_up\":%d,\"crabs\":%d}\n",
                anchor.median, anchor.p99, on.median, on.p99, on.mean, on.median / anchor.median, on.monstersUp, on.crabs);
    return 0;
}
