#pragma once
// Small builders for the island tests: a hub with the player's faction, islands with a
// defender spawner, and defender templates (ship record, parameters, receiver).
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"
#include "support/TestWorld.h"

namespace gw::testing {

inline std::unique_ptr<Faction> NewFaction(int id) {
    auto f = std::make_unique<Faction>();
    f->id = id;
    return f;
}

inline SceneInfo* MakeHub(Faction* players, GameObject* player = nullptr) {
    GameObject* holder = GameObject::Create("Level");
    return GameObject::Create("Hub")->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersFaction = players;
        h.playersTransform = player;
        h._levelHolder = holder;
    });
}

// A defender template: ship record, parameters and a receiver of 100 hit points.
inline Template DefenderTemplate(const std::string& name) {
    return Template(name, [](GameObject& root) {
        root.AddComponent<ShipParams>();
        root.AddComponent<DamageReciever>();
        root.AddComponent<Ship>();
    });
}

struct DefenderTemplates {
    Template ship = DefenderTemplate("Defender");
    Template tower = DefenderTemplate("Tower");
    Template boss = DefenderTemplate("Boss");
};

// An island at pos with `towers` tower points and a spawner using the given templates.
inline IslandCapturable* MakeIsland(const std::string& id, Faction* f, Vector3 pos, const DefenderTemplates* t = nullptr,
                                    int towers = 0) {
    GameObject* go = GameObject::CreateInactive("Island_" + id);
    go->transform().SetPosition(pos);
    GameObject* towersHolder = GameObject::Create("Towers", &go->transform());
    for (int i = 0; i < towers; ++i) {
        GameObject* p = GameObject::Create("TowerPoint", &towersHolder->transform());
        p->transform().SetLocalPosition({10.0f * static_cast<float>(i), 0.0f, -20.0f});
    }
    GameObject* shipsHolder = GameObject::Create("Ships", &go->transform());
    shipsHolder->transform().SetLocalPosition({0.0f, 0.0f, 60.0f});
    auto* spawner = go->AddComponent<ActionGameSpawnDefenders>([&](ActionGameSpawnDefenders& s) {
        if (t) {
            s.shipTemplate = &t->ship;
            s.towerTemplate = &t->tower;
            s.shipTemplateBoss = &t->boss;
        }
        s.towersHolder = towersHolder;
        s.shipsHolder = shipsHolder;
    });
    auto* island = go->AddComponent<IslandCapturable>([&](IslandCapturable& i) {
        i.id = id;
        i.faction = f;
        i.defendersSpawner = spawner;
    });
    go->SetActive(true);
    return island;
}

}  // namespace gw::testing
