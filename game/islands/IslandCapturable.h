#pragma once
// IslandCapturable: an island of the sea: its id, its own faction, a circular zone, its
// defender spawner and the stored captured / visited / attacked flags. Every enabled
// island is listed in one run-wide list through which others find islands by id or point.
//
// Capture: entering the capture zone of an island not captured calls out its defence;
// when the spawner reports the last defender gone the island stores itself captured and
// raises, in order, onCapturedStateChanged, onIslandCaptured, onIslandCapturedEvent and
// the static onGlobalIslandCaptured.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/PlayerDataValueBool.h"

namespace gw {

class Camera;
class Faction;
class GameObject;
class Transform;
class ActionGameSpawnDefenders;
struct CargoResourceList;

class IslandCapturable : public Component {
public:
    // --- editor fields ---
    bool isCapturedByDefault = false;          // always counts as captured
    std::string id = "tst";                    // part of the storage keys
    std::string IslandTitle;                   // text key of the island's name
    Ref<Faction> faction;                      // own faction; never changes at run time
    Ref<GameObject> mesh;                      // visible model, may be null
    Ref<GameObject> parkingPos, parkingCam, parkingPosAlt1, parkingPosAlt2;   // may be null
    Ref<Camera> characterCamera, flagCamera, traderCamera;                    // may be null
    const CargoResourceList* resourcesList = nullptr;   // market stock (run asset), may be null
    int32_t shipsCount = 3;
    int32_t shipsSkill = 0;
    int32_t towersSkill = 0;
    Ref<ActionGameSpawnDefenders> defendersSpawner;     // every island has one
    Ref<GameObject> stateCaptured, stateNotCaptured;    // shown only when captured / not captured
    Action onIslandCaptured;                   // the player captured the island
    float zoneExternRadius = 60.0f;            // radius of the island's zone
    Vector3 zoneOffset{0.0f, 0.0f, 50.0f};     // zone centre relative to the island, world axes
    Event<IslandCapturable*> onIslandCapturedEvent;   // on capture and on loss
    Ref<GameObject> partButtonPos;             // anchor of the on-screen buttons, may be null
    Action onCapturedStateChanged;             // the stored captured flag was written
    Event<> onInited;
    // The sea's islands take a won assault ("island_a_" + id) when the scene starts: captured
    // as if the defence had been sunk at sea, and the flag cleared so it pays once. The
    // assault scene's own copy of the island leaves it alone.
    bool takesAssaultWin = false;

    // --- stored values (made when the island is created) ---
    std::unique_ptr<PlayerDataValueBool> isIslandCaptured;   // "island_" + id
    std::unique_ptr<PlayerDataValueBool> isIslandAttacked;   // "island_a_" + id
    std::unique_ptr<PlayerDataValueBool> isIslandVisited;    // "vi_" + id

    // --- state ---
    bool IsCaptured() const;
    bool IsIslandVisited() const;
    void SetIslandVisited(bool v);             // the fog of war marks the island seen
    bool isInited() const { return isInited_; }

    void SetCaptured();                        // after the last defender; nothing when already captured
    void TakeAssaultWin();                     // a stored assault win captures the island, once
    void SetUncaptured();                      // a raid took it back
    Faction* GetActualFaction() const;         // the player's faction when captured, else faction
    Faction* GetDefaultFaction() const { return faction.get(); }
    bool IsLastOfItsFaction() const;           // no other listed island's actual faction is this one's (a boss defends it)
    Vector3 GetZoneCenter() const;
    float GetZoneRadius() const { return zoneExternRadius; }
    Vector3 GetParkButtonPosition() const;
    void SetParkButtonHolder(GameObject* holder) { partButtonPos = holder; }
    Transform* GetMesh() const;                // may be null
    ActionGameSpawnDefenders* GetDefendersSpawner() const { return defendersSpawner.get(); }
    int32_t GetDefendersSkill() const { return shipsSkill; }
    const CargoResourceList* islandResources() const { return resourcesList; }

    // --- zone actions (bound to the island's trigger zones) ---
    void OnZoneEntered();                      // capture zone: call out the defence
    void OnCaptureZoneExit();
    void OnParkingZoneEnter();
    void OnParkingZoneExit();
    void OnAttackZoneEnter();
    void OnAttackZoneExit();
    void OnAllDeffendersDestroyed();           // the spawner's report

    // --- the island list ---
    static const std::vector<IslandCapturable*>& worldIslandsList();   // enabled islands, in enabling order
    static IslandCapturable* GetIslandById(const std::string& id);     // may be null
    // The first listed island whose zone holds the point (radius inclusive, 3D); null when none.
    static bool IsPointInsideIslandColliderZone(const Vector3& point, IslandCapturable** island = nullptr);
    static int32_t GetStarsCount(int32_t shipSkill);                   // 1..3
    static Faction* PlayersFaction();          // the hub's player faction, else the run's
    static std::string GetIslandAttackFlagId(const std::string& id) { return "island_a_" + id; }
    static Event<IslandCapturable*>& onGlobalIslandCaptured();

    // --- steps ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshStateObjects();
    EventToken spawnerToken_ = 0;
    Ref<ActionGameSpawnDefenders> subscribedSpawner_;
    bool isInited_ = false;
};

}  // namespace gw
