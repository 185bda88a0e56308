// One 60 Hz frame of the real sea scene in battle with every zone of the world switched on
// near the player, headless, on one core: the shipped world and 40 fighting ships with 300
// cannon balls in flight (as bench_sea_battle), plus every monster zone's monster risen at
// the ship, every rock zone switched on with its treasure and guardians, the ship fishing
// in a ground, the megalodon circling it and the ambient sharks. The same battle with the
// zones left as the game starts (quiet, far) is measured beside it as the anchor.
// Budget: the frame with every zone on stays under 1 ms.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/SeaBench.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"
#include "game/fishing/FishingController.h"
#include "game/monsters/MonsterCrab.h"
#include "game/monsters/MonstersZone.h"
#include "game/monsters/RocksZoneSwitcher.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/monsters/TentacleMonster.h"
#include "game/scenes/SeaZonesContent.h"

using namespace gw;
using gw::bench::All;

namespace {

struct Figures {
    bench::FrameFigures frame;
    int monstersUp = 0, crabs = 0;
};

Figures Run(bool zonesOn, int frames) {
    bench::SeaRun sea(99);
    auto frame = [&] { sea.Frames(1); };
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
    bench::Battle battle(40);
    // The player and the monsters never die during the measurement.
    if (auto* d = player->GetComponent<DamageReciever>()) d->SetInvulnerability(1e9f);
    for (int i = 0; i < 600; ++i) {   // ten seconds: the monsters are up, the treasure landed
        battle.TopUp(300);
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
        battle.TopUp(300);
        ms.push_back(sea.TimedFrame());
    }
    f.frame = bench::Summarise(std::move(ms));
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 600;
    Figures anchor = Run(false, frames);
    Figures on = Run(true, frames);
    std::printf("{\"quiet_median_ms\":%.3f,\"quiet_p99_ms\":%.3f,\"zones_median_ms\":%.3f,\"zones_p99_ms\":%.3f,"
                "\"zones_mean_ms\":%.3f,\"ratio\":%.2f,\"monsters_up\":%d,\"crabs\":%d}\n",
                anchor.frame.median, anchor.frame.p99, on.frame.median, on.frame.p99, on.frame.mean,
                on.frame.median / anchor.frame.median, on.monstersUp, on.crabs);
    return 0;
}
