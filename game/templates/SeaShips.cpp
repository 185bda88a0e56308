#include "game/templates/EnvironmentTemplates.h"
#include "game/templates/SeaShips.h"

#include "engine/core/RunContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/GameSetup.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ai/ControlledByAIShipFriend.h"
#include "game/ai/Factions.h"
#include "game/art/TowerModel.h"
#include "game/combat/AmmoSelector.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/FireButton.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/combat/ShipFire.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/combat/ShipSinking.h"
#include "game/core/PlayersStoredHP.h"
#include "game/core/PlayersStoredPosition.h"
#include "game/economy/ActionDrop.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/islands/TowerCannonGroup.h"
#include "game/ship/ControlStick.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/EffectParamUpgraded.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipHullCollider.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipMovement.h"
#include "game/ship/ShipParams.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/LootTemplates.h"
#include "game/templates/HudTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/templates/ShipModels.h"
#include "game/templates/Tunables.h"

namespace gw::SeaShips {
namespace {

void Hull(GameObject& root, const HullTuning& t) {
    root.SetLayer(Layers::Ships);
    root.AddComponent<Rigidbody>([&](Rigidbody& r) {
        // Heavier damping than mass: the same top speed, but a ship answers its helm in about a second.
        r.mass = t.mass;
        r.drag = t.drag;
        r.angularDrag = t.angularDrag;
        r.freezeRotation = true;
    });
    // A box hull tall enough that balls arcing over the deck still strike it; its beam and
    // length follow the model of the hull level (ShipHullCollider), so bows meet the beach.
    root.AddComponent<BoxCollider>([&](BoxCollider& c) {
        c.size = t.size;
        c.center = Vector3(0, t.centerY, 0);
    });
    root.AddComponent<ShipHullCollider>();
}

// Loot on death, then the ship goes under.
void LootAndSink(GameObject& root, DamageReciever& r, bool countsAsSunk) {
    auto* drop = root.AddComponent<ActionDrop>([](ActionDrop& d) {
        d.dropCalculator = CargoKinds::LootTable("ships");
        d.dropTemplate = LootTemplates::Cargo();
        d.dropTemplateGold = LootTemplates::Gold();
        d.dropTemplateHP = LootTemplates::Repair();
        d.hpModIcon = "icon_repair";
    });
    auto* sink = root.AddComponent<ShipSinking>();
    Ref<ActionDrop> dropRef(drop);
    Ref<ShipSinking> sinkRef(sink);
    r.onDeath.Subscribe([dropRef, sinkRef, countsAsSunk] {
        if (dropRef) dropRef->PlaceDrop();
        if (sinkRef) sinkRef->Sink();
        if (countsAsSunk) ++Stats().shipsSunk;
    });
}

// The helm of a hull: how fast it turns and how far it lists in a turn.
void Helm(GameObject& root, const HullTuning& t) {
    root.AddComponent<ShipMovement>([&](ShipMovement& m) {
        m.turnRateScale = t.turnScale;
        m.maxShipXAngle = t.heel;
        m.angularXSpeed = t.heelSpeed;
    });
}

// A ship on a computer's helm, up to its guns: the hull, the rocking model of its level, the
// faction, the helm, the hit points with their bar (look) and the guns. Returns its receiver.
DamageReciever& ComputerHull(GameObject& root, Faction* faction, const char* look, bool autoAim) {
    const HullTuning& t = Tunables::Ships().computer;
    Hull(root, t);
    root.AddComponent<ShipParams>();
    GameObject* holder = GameObject::Create("Model", &root.transform());
    EnvironmentTemplates::AddRocking(holder, 4.0f, 1.5f);
    root.AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = ShipModels::Selector();
        s.shipHolder = holder;
        s.faction = faction;
    });
    Helm(root, t);
    auto* r = root.AddComponent<DamageReciever>();
    CombatTemplates::AddScreenBar(root, *r, look, true);   // with the flag: whose ship it is
    root.AddComponent<ShipFire>([&](ShipFire& f) {
        f.bulletTemplate = Templates::Find(kBall);
        f.useAutoAiming = autoAim;
    });
    return *r;
}

void ComputerShip(GameObject& root, float agro) {
    DamageReciever& r = ComputerHull(root, Factions::Find("pirates"), CombatTemplates::kHPBar2D, false);
    root.AddComponent<ControlledByAIShip>([&](ControlledByAIShip& ai) {
        ai.agroRadius = agro;
        ai.islandsLayerMask = Layers::Mask(Layers::Islands);
        ai._angleO = -90.0f;   // steering angles in the engine's yaw convention (0 along +z, clockwise)
    });
    LootAndSink(root, r, true);
    MapTemplates::AddShipMarker(root);
}

// An escort: a ship of the player's faction on the escort's helm. It fights beside the
// player, collects loot for the player, and sinks on its death without loot.
void EscortShip(GameObject& root) {
    // The green bar: on the player's side.
    DamageReciever& r = ComputerHull(root, Factions::Player(), CombatTemplates::kHPBar2DPlayer, true);
    root.AddComponent<ControlledByAIShipFriend>([&](ControlledByAIShipFriend& ai) {
        ai.agroRadius = Tunables::Ships().agroEscort;
        ai.islandsLayerMask = Layers::Mask(Layers::Islands);
        ai._angleO = -90.0f;
    });
    root.AddComponent<ShipPickerReciever>([](ShipPickerReciever& p) { p.showPopupLinesAtPlayersPosition = true; });
    auto* sink = root.AddComponent<ShipSinking>();
    Ref<ShipSinking> sinkRef(sink);
    r.onDeath.Subscribe([sinkRef] {
        if (sinkRef) sinkRef->Sink();
    });
    MapTemplates::AddShipMarker(root);
}

// A tower is a ship that cannot move: its model is the tower with a turning gun group.
struct TowerAssets {
    bool made = false;
    ShipInfo info;
    ShipInfoSelector selector;
};

void BuildTowerModel(GameObject& root) {
    TowerModelParts parts = TowerArt::BuildTowerModel(&root.transform());
    GameObject* turret = parts.turret.get();
    if (!turret) return;
    if (GameObject* muzzle = parts.muzzle.get()) muzzle->AddComponent<ShipCannon>();
    const ShipsTuning& t = Tunables::Ships();
    turret->AddComponent<TowerCannonGroup>([&](TowerCannonGroup& g) {
        g.fireDist = t.towerRange;
        g.aimTrashhold = t.towerScatter;
        g.reloadTimeout = t.towerReload;
    });
}

const ShipInfoSelector* TowerSelector() {
    TowerAssets& a = RunState<TowerAssets>();
    if (!a.made) {
        a.made = true;
        a.info.id = "tower";
        a.info.mesh = &Templates::Register("island_tower_model", BuildTowerModel);
        a.selector.ships = {&a.info};
    }
    return &a.selector;
}

void Tower(GameObject& root) {
    const ShipsTuning& t = Tunables::Ships();
    root.SetLayer(Layers::Ships);
    root.AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.radius = t.towerRadius;
        c.height = t.towerHeight;
        c.center = Vector3(0, t.towerHeight * 0.5f, 0);
    });
    root.AddComponent<ShipParams>();
    GameObject* holder = GameObject::Create("Model", &root.transform());
    root.AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = TowerSelector();
        s.shipHolder = holder;
        s.faction = Factions::Find("pirates");
    });
    auto* r = root.AddComponent<DamageReciever>([](DamageReciever& d) { d.spawnType = 1; });
    CombatTemplates::AddScreenBar(root, *r, CombatTemplates::kHPBar2D, true);
    root.AddComponent<ShipFire>([](ShipFire& f) { f.bulletTemplate = Templates::Find(kBall); });
    auto* sink = root.AddComponent<ShipSinking>([&](ShipSinking& s) {
        s.depth = t.towerSinkDepth;
        s.sinkTime = t.towerSinkTime;
    });
    Ref<ShipSinking> sinkRef(sink);
    r->onDeath.Subscribe([sinkRef] {
        if (sinkRef) sinkRef->Sink();
    });
}
}  // namespace

void Register() {
    Factions::EnsureLoaded();     // the ships take their factions and loot kinds from the content
    CargoKinds::EnsureLoaded();
    CombatTemplates::Register();
    ShipModels::Register();
    Templates::Register(kPirate, [](GameObject& r) { ComputerShip(r, Tunables::Ships().agroPirate); });
    Templates::Register(kDefender, [](GameObject& r) { ComputerShip(r, Tunables::Ships().agroDefender); });
    Templates::Register(kBoss, [](GameObject& r) { ComputerShip(r, Tunables::Ships().agroBoss); });
    Templates::Register(kRaider, [](GameObject& r) { ComputerShip(r, Tunables::Ships().agroRaider); });
    Templates::Register(kTower, Tower);
    Templates::Register(kEscort, EscortShip);
}

GameObject* MakePlayerShip(const HudParts& hud, bool storedState) {
    ControlStick* stick = hud.stick;
    GameObject* ship = GameObject::CreateInactive("PlayerShip");
    Hull(*ship, Tunables::Ships().player);
    GameObject* holder = GameObject::Create("Model", &ship->transform());
    EnvironmentTemplates::AddRocking(holder, 4.0f, 1.5f);
    EnvironmentTemplates::AddWake(ship, 3.0f);
    ship->AddComponent<ShipParams>([](ShipParams& p) { p.use_players_params = true; });
    auto* shipC = ship->AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = ShipModels::Selector();
        s.shipHolder = holder;
        s.faction = Factions::Player();
    });
    Helm(*ship, Tunables::Ships().player);
    ship->AddComponent<ControlledByPlayerShip>([&](ControlledByPlayerShip& c) { c.control = stick; });
    Ref<Ship> shipRef(shipC);
    ship->AddComponent<EffectParamUpgraded>()->onUpgraded.Subscribe([shipRef] {
        if (Ship* s = shipRef.get()) s->InitShip();   // a new hull level shows its model at once
    });
    auto* r = ship->AddComponent<DamageReciever>();
    CombatTemplates::AddScreenBar(*ship, *r, CombatTemplates::kHPBar2DPlayer, true);
    // The buttons before auto-fire: an armed side fires its chosen shot before auto-fire's ball.
    auto* manual = ship->AddComponent<ShipFireManualButtons>([&](ShipFireManualButtons& m) {
        m.bulletTemplate = Templates::Find(kBall);
        m.useAutoAiming = true;
        for (size_t i = 0; i < 4; ++i) m.buttons[i] = hud.fireButtons[i];
    });
    if (hud.ammo) hud.ammo->target = manual;   // the HUD's ammunition loads these buttons
    ship->AddComponent<ShipFire>([](ShipFire& f) {
        f.bulletTemplate = Templates::Find(kBall);
        f.showFireZone = true;
        f.useAutoAiming = true;
    });
    ship->AddComponent<ShipPickerReciever>([&](ShipPickerReciever& p) {
        p.ship = shipC;
        p.showPopupLinesAtPlayersPosition = true;
    });
    if (storedState) {
        ship->AddComponent<PlayersStoredHP>();
        ship->AddComponent<PlayersStoredPosition>();
    }
    return ship;
}

}  // namespace gw::SeaShips
