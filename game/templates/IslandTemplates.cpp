#include "game/templates/IslandTemplates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ai/Faction.h"
#include "game/ai/Factions.h"
#include "game/art/IslandModel.h"
#include "game/art/Sounds.h"
#include "game/core/PlayerZoneTrigger.h"
#include "game/environment/SoundsManager.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/IslandParkZoneStateSwitcher.h"
#include "engine/render/Camera.h"
#include "game/scenes/AssaultContent.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/FlagPreviewTemplates.h"
#include "game/templates/MapTemplates.h"
#include "game/templates/SeaShips.h"

namespace gw::IslandTemplates {
namespace {

constexpr float kTowerInland = 1.0f;   // the tower's centre inside the water line

// How far from the island's origin a polygon's edge lies along a direction.
float ReachAlong(const std::vector<Vector2>& poly, Vector2 dir) {
    float best = 0.0f;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % n], e = b - a;
        const float den = dir.x * e.y - dir.y * e.x;
        if (std::fabs(den) < 1e-6f) continue;
        const float t = (a.x * e.y - a.y * e.x) / den;   // along dir
        const float u = (a.x * dir.y - a.y * dir.x) / den;   // along the edge
        if (t > 0.0f && u >= 0.0f && u <= 1.0f) best = std::max(best, t);
    }
    return best;
}

// A round trigger zone that reports the player's ship.
PlayerZoneTrigger* Zone(Transform* parent, const char* name, Vector3 at, float radius) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(Layers::Triggers);
    go->transform().SetLocalPosition(at);
    go->AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.isTrigger = true;
        c.radius = radius;
        c.height = 40.0f;
    });
    return go->AddComponent<PlayerZoneTrigger>();
}
// A view point of the parked island: a camera that never draws, read for its pose and size.
Camera* ViewPoint(Transform* island, const char* name, const CameraPoint& p) {
    GameObject* go = GameObject::Create(name, island);
    go->transform().SetLocalPosition(p.pos);
    go->transform().SetRotation(Quat::LookRotation(p.look - p.pos));
    return go->AddComponent<Camera>([&](Camera& c) {
        c.fieldOfView = p.fov;
        c.SetEnabled(false);
    });
}

// The mark on the water where a ship parks: a ring of buoys' colour, lying flat.
GameObject* ParkingMark(Transform* parent, float radius) {
    GameObject* go = GameObject::Create("ParkingMark", parent);
    go->transform().SetLocalPosition(Vector3(0, 0.25f, 0));
    auto mesh = Mesh::Create("parking_mark");
    const int n = 40;
    const Color c(1.0f, 0.88f, 0.35f, 0.75f);
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 3) continue;   // dashes, so the ring reads as a mark and not a wall
        float a0 = Mathf::PI * 2.0f * static_cast<float>(i) / n, a1 = Mathf::PI * 2.0f * static_cast<float>(i + 1) / n;
        Vector3 i0(std::sin(a0) * (radius - 0.8f), 0, std::cos(a0) * (radius - 0.8f));
        Vector3 o0(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        Vector3 i1(std::sin(a1) * (radius - 0.8f), 0, std::cos(a1) * (radius - 0.8f));
        Vector3 o1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        mesh->AddFlatQuad(i0, o0, o1, i1, c);
    }
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = Material::Create(Color::White(), "parking_mark");
        r.material->unlit = true;
    });
    go->SetActive(false);   // the zone's switcher shows it
    return go;
}
}  // namespace

namespace {
// The island itself, inactive: the solid beach, the model, the tower points and the
// defenders' muster point. The sea's islands and the assault's island share it.
struct IslandBody {
    GameObject* go = nullptr;
    IslandModelInfo model;
    GameObject* towers = nullptr;
    GameObject* ships = nullptr;
    Vector2 out{0.0f, 1.0f};   // from the island towards its parking side
    std::vector<Vector2> outline;   // the island's round outline (the map draws it)
};

// From the island towards its parking side, where the defenders muster and an assault starts.
Vector2 ParkingSide(const IslandContent& c) {
    return glm::length(c.parking) > 0.01f ? glm::normalize(c.parking) : Vector2(0, 1);
}

IslandBody Body(const IslandContent& c, Transform* parent) {
    IslandBody b;
    GameObject* go = b.go = GameObject::CreateInactive("Island_" + c.id, parent);
    go->transform().SetPosition(Vector3(c.pos.x, 0, c.pos.y));
    go->SetLayer(Layers::Islands);
    std::vector<Vector2>& outline = b.outline = IslandArt::RoundOutline(c.radius, 14, c.seed);
    // The solid outline is the drawn beach where it meets the sea, and stands only as high as
    // the beach: ships run aground on the sand and slide along it (no friction), while cannon
    // balls flying at the towers on the island pass over the shore to reach them.
    const std::vector<Vector2> shore = IslandArt::ShoreOutline(outline);
    go->AddComponent<PolygonCollider>([&](PolygonCollider& p) {
        p.points = shore;
        p.height = 2.0f;
        p.friction = 0.0f;
    });
    b.model = IslandArt::BuildIsland(&go->transform(), outline, c.seed);

    GameObject* towers = b.towers = GameObject::Create("Towers", &go->transform());
    // Towers stand on the beach at the water's edge, their foot a little over the sea, so a
    // ball from the sea meets the tower before it meets the sand.
    for (const Vector2& t : c.towerPoints) {
        Vector2 dir = glm::length(t) > 0.01f ? glm::normalize(t) : Vector2(1, 0);
        Vector2 at = dir * std::max(2.0f, ReachAlong(shore, dir) - kTowerInland);
        GameObject* p = GameObject::Create("TowerPoint", &towers->transform());
        p->transform().SetLocalPosition(Vector3(at.x, 0.5f, at.y));
        p->transform().SetLocalEulerAngles(Vector3(0, Vec::Yaw(Vector3(t.x, 0, t.y)), 0));
    }
    // Defenders muster between the island and the parking side, facing out to sea.
    Vector2 out = b.out = ParkingSide(c);
    GameObject* ships = b.ships = GameObject::Create("Ships", &go->transform());
    ships->transform().SetLocalPosition(Vector3(out.x, 0, out.y) * (c.radius + 45.0f));
    ships->transform().SetLocalEulerAngles(Vector3(0, Vec::Yaw(Vector3(out.x, 0, out.y)), 0));
    return b;
}
}  // namespace

IslandCapturable* MakeIsland(const IslandContent& c, Transform* parent) {
    IslandBody b = Body(c, parent);
    GameObject* go = b.go;
    IslandModelInfo& model = b.model;
    GameObject* towers = b.towers;
    GameObject* ships = b.ships;
    const Vector2 out = b.out;
    const std::vector<Vector2>& outline = b.outline;

    GameObject* park = GameObject::Create("ParkingPos", &go->transform());
    park->transform().SetLocalPosition(Vector3(c.parking.x, 0, c.parking.y));
    // Parked ships lie along the shore, bow pointing out.
    park->transform().SetLocalEulerAngles(Vector3(0, Vec::Yaw(Vector3(out.x, 0, out.y)) + 90.0f, 0));
    // The escorts' moorings: either side of the player's, a little further out.
    GameObject* alts[2];
    for (int k = 0; k < 2; ++k) {
        const Vector2 shore(out.y, -out.x);
        const Vector2 at = c.parking + out * 10.0f + shore * (k == 0 ? 18.0f : -18.0f);
        alts[k] = GameObject::Create(k == 0 ? "ParkingPosAlt1" : "ParkingPosAlt2", &go->transform());
        alts[k]->transform().SetLocalPosition(Vector3(at.x, 0, at.y));
        alts[k]->transform().SetLocalRotation(park->transform().localRotation());
    }
    // The parked views: the default one, the ship, the flag and the trader.
    GameObject* parkCam = GameObject::Create("ParkingCam", &go->transform());
    parkCam->transform().SetLocalPosition(c.parkingCamera.pos);
    parkCam->transform().SetRotation(Quat::LookRotation(c.parkingCamera.look - c.parkingCamera.pos));
    Camera* character = ViewPoint(&go->transform(), "CharacterCamera", c.characterCamera);
    Camera* flag = ViewPoint(&go->transform(), "FlagCamera", c.flagCamera);
    Camera* trader = ViewPoint(&go->transform(), "TraderCamera", c.traderCamera);
    // The island's buttons hover over its mooring, where a ship that comes to park is in view.
    GameObject* buttons = GameObject::Create("ButtonsAnchor", &go->transform());
    buttons->transform().SetLocalPosition(Vector3(c.parking.x, 12.0f, c.parking.y));

    // Over the island: the player's flag while the player holds it, else its own faction's.
    GameObject* captured = FlagPreviewTemplates::Pole(&go->transform(), "FlagCaptured", Vector3(0, 2.5f, 0), 9.0f, 4.0f);
    GameObject* notCaptured = FlagPreviewTemplates::Pole(&go->transform(), "FlagOwn", Vector3(0, 2.5f, 0), 9.0f, 4.0f, c.faction);

    auto* spawner = go->AddComponent<ActionGameSpawnDefenders>([&](ActionGameSpawnDefenders& s) {
        s.shipTemplate = Templates::Find(SeaShips::kDefender);
        s.towerTemplate = Templates::Find(SeaShips::kTower);
        s.shipTemplateBoss = Templates::Find(SeaShips::kBoss);
        s.towersHolder = towers;
        s.shipsHolder = ships;
    });
    auto* island = go->AddComponent<IslandCapturable>([&](IslandCapturable& i) {
        i.id = c.id;
        i.IslandTitle = c.title;
        i.faction = c.faction;
        i.isCapturedByDefault = c.capturedByDefault;
        i.mesh = model.root.get();
        i.parkingPos = park;
        i.parkingPosAlt1 = alts[0];
        i.parkingPosAlt2 = alts[1];
        i.parkingCam = parkCam;
        i.characterCamera = character;
        i.flagCamera = flag;
        i.traderCamera = trader;
        i.resourcesList = &c.market;
        i.shipsCount = c.shipsCount;
        i.shipsSkill = c.shipsSkill;
        i.towersSkill = c.towersSkill;
        i.defendersSpawner = spawner;
        i.stateCaptured = captured;
        i.stateNotCaptured = notCaptured;
        i.zoneExternRadius = c.zoneRadius;
        i.zoneOffset = Vector3(0.0f);
        i.partButtonPos = buttons;
        i.takesAssaultWin = true;
    });
    // Taking an island sounds its fanfare.
    island->onIslandCaptured.Subscribe([] {
        if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(Sounds::Capture());
    });
    Ref<IslandCapturable> ref(island);
    PlayerZoneTrigger* capture = Zone(&go->transform(), "CaptureZone", Vector3(0), c.zoneRadius);
    capture->onEnter.Subscribe([ref] {
        if (ref) ref->OnZoneEntered();
    });
    capture->onExit.Subscribe([ref] {
        if (ref) ref->OnCaptureZoneExit();
    });
    // The attack zone reaches beyond the capture zone: an island not held offers its assault there.
    PlayerZoneTrigger* attack = Zone(&go->transform(), "AttackZone", Vector3(0),
                                     c.zoneRadius + AssaultContent::Get().attackZoneExtra);
    attack->onEnter.Subscribe([ref] {
        if (ref && !ref->IsCaptured()) ref->OnAttackZoneEnter();
    });
    attack->onExit.Subscribe([ref] {
        if (ref) ref->OnAttackZoneExit();
    });
    island->onIslandCaptured.Subscribe([ref] {   // taken while the offer shows: no assault on one's own island
        if (ref) ref->OnAttackZoneExit();
    });
    PlayerZoneTrigger* parking = Zone(&go->transform(), "ParkingZone", Vector3(c.parking.x, 0, c.parking.y), 22.0f);
    parking->onEnter.Subscribe([ref] {
        if (ref) ref->OnParkingZoneEnter();
    });
    parking->onExit.Subscribe([ref] {
        if (ref) ref->OnParkingZoneExit();
    });
    GameObject* mark = ParkingMark(&parking->transform(), 14.0f);
    parking->gameObject().AddComponent<IslandParkZoneStateSwitcher>([&](IslandParkZoneStateSwitcher& z) {
        z.island = island;
        z.stateCaptured = mark;
    });
    MapTemplates::AddIslandMarker(island, outline);
    go->SetActive(true);
    return island;
}

AssaultIsland MakeAssaultIsland(const IslandContent& c, Transform* parent) {
    IslandBody b = Body(c, parent);
    GameObject* go = b.go;
    FlagPreviewTemplates::Pole(&go->transform(), "FlagOwn", Vector3(0, 2.5f, 0), 9.0f, 4.0f, c.faction);
    AssaultIsland a;
    a.spawner = go->AddComponent<ActionGameSpawnDefenders>([&](ActionGameSpawnDefenders& s) {
        s.shipTemplate = Templates::Find(SeaShips::kDefender);
        s.towerTemplate = Templates::Find(SeaShips::kTower);
        s.shipTemplateBoss = Templates::Find(SeaShips::kBoss);
        s.towersHolder = b.towers;
        s.shipsHolder = b.ships;
    });
    // The island as the ships' helms know it (its zone to steer round); no spawner of its own,
    // so nothing here can write the sea's stored capture of it.
    a.island = go->AddComponent<IslandCapturable>([&](IslandCapturable& i) {
        i.id = c.id;
        i.IslandTitle = c.title;
        i.faction = c.faction;
        i.mesh = b.model.root.get();
        i.shipsCount = c.shipsCount;
        i.shipsSkill = c.shipsSkill;
        i.towersSkill = c.towersSkill;
        i.zoneExternRadius = c.zoneRadius;
        i.zoneOffset = Vector3(0.0f);
    });
    AssaultStart(c, a.shipPos, a.shipYaw);
    go->SetActive(true);
    return a;
}

void AssaultStart(const IslandContent& c, Vector3& position, float& yaw) {
    const Vector2 out = ParkingSide(c);
    const float d = c.zoneRadius + AssaultContent::Get().startBeyondZone;
    position = Vector3(c.pos.x + out.x * d, 0.0f, c.pos.y + out.y * d);
    yaw = Vec::Yaw(Vector3(-out.x, 0, -out.y));   // facing the island
}

}  // namespace gw::IslandTemplates
