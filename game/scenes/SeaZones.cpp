/*
 * Turns the zone content and the danger tunables into live objects in a sea scene. Build makes the
 * parts its options ask for, hands the player's ship to those that watch it, and registers the
 * zone lists last. The Make functions can also be called alone, so each registers the monster
 * templates before it looks one up. Monster zones and the rock switcher are created inactive,
 * given their children and fields, and then activated, so no component wakes half set up.
 */
#include "game/scenes/SeaZones.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/SceneInfo.h"
#include "game/core/TimerEvents.h"
#include "game/debug/ScriptHooks.h"
#include "game/environment/WeatherMistMaterial.h"
#include "game/fishing/FishingZone.h"
#include "game/islands/IslandCapturable.h"
#include "game/monsters/MonstersZone.h"
#include "game/monsters/RocksZone.h"
#include "game/monsters/RocksZoneSwitcher.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/scenes/SeaScene.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/DangerTunables.h"
#include "game/templates/FishingTemplates.h"
#include "game/templates/MonsterTemplates.h"

namespace gw::SeaZones {
namespace {

// Content positions are flat pairs, so the second number becomes world z and the height is 0: (40,
// -120) gives (40, 0, -120).
Vector3 At(Vector2 p) { return {p.x, 0.0f, p.y}; }

// The listers capture nothing and read content and tunables when called, so they hold no pointer
// into the scene that registered them.
void ListZones() {
    // The lists come from the content: rock zones far from the ship are switched off, and a
    // zone is part of the world whether or not its objects run now.
    ScriptHooks& h = Hooks();
    h.AddZoneKind("fishing", [] {
        std::vector<ScriptHooks::Zone> out;
        for (const FishingGroundContent& g : SeaZonesContent::Get().fishing) out.push_back({g.id, At(g.pos), g.radius});
        return out;
    });
    h.AddZoneKind("monster", [] {
        std::vector<ScriptHooks::Zone> out;
        const float r = DangerTunables::Get().monsterZones.radiusAttack;
        // A zone with one point is listed under its own id. With three points, a zone "deep" gives
        // deep.0, deep.1 and deep.2, each with the attack radius rather than radiusZone.
        for (const MonsterZoneContent& z : SeaZonesContent::Get().monsterZones)
            for (size_t i = 0; i < z.points.size(); ++i)
                out.push_back({z.points.size() == 1 ? z.id : z.id + "." + std::to_string(i), At(z.points[i]), r});
        return out;
    });
    h.AddZoneKind("rocks", [] {
        std::vector<ScriptHooks::Zone> out;
        const float r = DangerTunables::Get().rockZones.rocksRadius;
        for (const RockZoneContent& z : SeaZonesContent::Get().rockZones) out.push_back({z.id, At(z.pos), r});
        return out;
    });
}

}  // namespace

// The zone needs at least one point, because its object is placed at the first. The level picks
// the monster template; the rest of the tuning is the same for every zone.
MonstersZone* MakeMonsterZone(const MonsterZoneContent& z, GameObject* player, WeatherMistMaterial* mist,
                              Transform* parent) {
    MonsterTemplates::Register();
    const MonsterZoneTuning& t = DangerTunables::Get().monsterZones;
    GameObject* go = GameObject::CreateInactive(z.id, parent);
    go->transform().SetPosition(At(z.points.front()));
    // The points are kept as child objects in content order. Point0 gets the same position as the
    // zone itself.
    for (size_t i = 0; i < z.points.size(); ++i)
        GameObject::Create("Point" + std::to_string(i), &go->transform())->transform().SetPosition(At(z.points[i]));
    auto* zone = go->AddComponent<MonstersZone>([&](MonstersZone& m) {
        m.player = player;
        m.monsterTemplate = MonsterTemplates::TentacleMonsterTemplate(z.level);
        m.restartMonsterAfterKill = t.restartAfterKill;
        m.weatherMaterial = mist;
        m.mistColour = t.mistColor;
        m.radiusZone = t.radiusZone;
        m.radiusAttack = t.radiusAttack;
        m.zoneTravelsalSpeed = t.pointsPerFrame;
        m.respawnMonsterTimeoutMin = t.quietMin;
        m.respawnMonsterTimeoutMax = t.quietMax;
    });
    go->SetActive(true);
    return zone;
}

GameObject* MakeRockZones(const std::vector<RockZoneContent>& zones, GameObject* player) {
    MonsterTemplates::Register();
    const RockZoneTuning& t = DangerTunables::Get().rockZones;
    GameObject* root = GameObject::CreateInactive("RockZones");
    for (const RockZoneContent& z : zones) {
        // Switched on by the switcher when the ship comes near; built at its first switching on.
        GameObject* go = GameObject::CreateInactive(z.id, &root->transform());
        go->transform().SetPosition(At(z.pos));
        go->AddComponent<RocksZone>([&](RocksZone& r) {
            r.zoneIndex = z.index;
            // Each zone receives the full set of layouts in the same order, since its index has to
            // mean the same thing in every zone.
            for (int i = 0; i < MonsterTemplates::kLayouts; ++i) r.zoneLayouts.push_back(MonsterTemplates::RocksLayout(i));
            r.zoneRefreshTime = t.refreshTime;
        });
    }
    root->AddComponent<RocksZoneSwitcher>([&](RocksZoneSwitcher& s) {
        s.player = player;
        s.radiusActive = t.radiusActive;
        s.radiusInactive = t.radiusInactive;
        s.travelSpeed = t.zonesPerFrame;
    });
    // This changes the root's own flag and no other. The zones below were created inactive
    // themselves, so it wakes the switcher and leaves the rocks off.
    root->SetActive(true);
    return root;
}

// Puts the shark under a holder that stays active and carries the summoning timer. The timer can't
// sit on the shark, which is inactive between swims. Returns null if no shark with the component
// was made.
SharkMegaladone* MakeMegalodon(GameObject* player, int summonMin, int summonMax, float homeDistance, Vector2 home) {
    MonsterTemplates::Register();
    GameObject* holder = GameObject::Create("Megalodon");
    GameObject* shark = Instantiate(*Templates::Find(MonsterTemplates::kMegalodon), Vec::Zero, Quat::Identity(),
                                    &holder->transform());
    SharkMegaladone* mega = shark ? shark->GetComponent<SharkMegaladone>() : nullptr;
    // Without the component the ref below stays empty, and the timer keeps running without
    // summoning anything.
    if (mega) mega->homePosition = At(home);
    Ref<SharkMegaladone> ref(mega);
    // Now and then, out at sea, it comes for the ship.
    Ref<GameObject> playerRef(player);
    auto* timer = holder->AddComponent<TimerEvents>([&](TimerEvents& e) {
        e.minTime = summonMin;
        e.maxTime = summonMax;
    });
    Ref<TimerEvents> timerRef(timer);
    // The handler holds Refs and tests them, because the shark, the ship or the timer may be
    // destroyed before it fires. A shark that is already active is left to finish its swim.
    timer->onEvent.Subscribe([ref, playerRef, timerRef, homeDistance, home] {
        if (ref && playerRef && !ref->gameObject().activeSelf()) {
            const Vector3 p = playerRef->transform().position();
            // The distance is measured flat, ignoring height. With home at (0, 0) and homeDistance
            // 300, a ship at x 180, z 240 is exactly 300 away and is hunted; at x 100, z 100 it is
            // about 141 away and is left alone.
            if (glm::length(Vector2(p.x, p.z) - home) >= homeDistance) ref->StartSwim();
        }
        // Restarted whether or not the shark set off, so an event that finds the ship near home
        // waits for another interval instead of ending the summoning.
        if (timerRef) timerRef->ResetTimer();
    });
    return mega;
}

// Scatters the sharks around the world origin, not around the ship, each with a random heading.
// With walkZone 500, a random point (0.6, -0.8) becomes x 300, z -400. A count of 0 leaves an
// empty root.
void MakeSharks(int count, float walkZone) {
    MonsterTemplates::Register();
    GameObject* root = GameObject::Create("Sharks");
    for (int i = 0; i < count; ++i) {
        const Vector2 c = Random::InsideUnitCircle() * walkZone;
        Instantiate(*Templates::Find(MonsterTemplates::kShark), At(c), Quat::Euler(0, Random::Range(0.0f, 360.0f), 0),
                    &root->transform());
    }
}

void Build(const SeaSceneParts& sea, WeatherMistMaterial* mist, Transform* islands, const Options& o) {
    const SeaZonesContent& content = SeaZonesContent::Get();
    const DangerTunables& tune = DangerTunables::Get();
    MonsterTemplates::Register();
    GameObject* player = sea.ship;

    if (o.fishing) {
        std::vector<IslandCapturable*> known;
        if (islands) known = islands->gameObject().GetComponentsInChildren<IslandCapturable>(true);
        GameObject* root = GameObject::Create("FishingGrounds");
        for (const FishingGroundContent& g : content.fishing) {
            IslandCapturable* island = nullptr;
            // With no match, as when the scene passes no islands, the ground is made with a null
            // island. The loop doesn't stop at a match, so the last island with the id would win.
            for (IslandCapturable* i : known)
                if (i->id == g.island) island = i;
            FishingTemplates::MakeGround(g, island, &root->transform());
        }
        // Done once for the ship, however many grounds there are, and it needs the HUD canvas from
        // the scene's parts.
        FishingTemplates::AttachToPlayer(player, sea.hudCanvas);
    }
    if (o.monsterZones) {
        GameObject* root = GameObject::Create("MonsterZones");
        for (const MonsterZoneContent& z : content.monsterZones) MakeMonsterZone(z, player, mist, &root->transform());
    }
    if (o.rockZones) MakeRockZones(content.rockZones, player);
    if (o.megalodon) {
        // The first island in content order that is captured by default wins; if there is none,
        // home stays at the world origin.
        Vector2 home(0.0f);   // the island held from the start
        for (const IslandContent& i : WorldContent::Get().islands)
            if (i.capturedByDefault) {
                home = i.pos;
                break;
            }
        MakeMegalodon(player, tune.megalodon.summonMin, tune.megalodon.summonMax, tune.megalodon.homeDistance, home);
    }
    if (o.sharks) MakeSharks(tune.sharks.count, tune.sharks.walkZone);
    // Runs whatever the options say: a scene built without rock zones still lists them.
    ListZones();
}

}  // namespace gw::SeaZones
