#pragma once
// SceneInfo: the sea scene's hub. Parts of the game that know nothing of each other meet
// here: zones report the player entering and leaving them, listeners react; the hub
// holds the scene-wide references (player, faction, object parents, island menu, popup
// templates, palettes), teleports the player, forwards custom events and counts pauses.
//
// The static references and events live in the run's state and keep their values
// between scenes; `instance()` is null once the hub that set it is disabled.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;
class Template;
class Faction;
class CargoResource;
class IslandCapturable;
class IslandTeleport;
class ColorsFactory;

// What the island menu offers the hub (implemented by the parking menu).
class IParkIslandMenu {
public:
    virtual ~IParkIslandMenu() = default;
    virtual void ShowForIsland(IslandCapturable* island) = 0;
};

// What a floating-text template's root offers the hub (implemented by the popup text).
class IPopupText {
public:
    virtual ~IPopupText() = default;
    virtual void Begin(const Vector3& worldPos, const std::string& text, const Color& color,
                       const std::string& icon) = 0;   // icon empty: none
};

class SceneInfo : public Component {
public:
    // --- editor fields ---
    Ref<GameObject> playersTransform;          // the player's ship object
    Ref<Faction> playersFaction;               // may be null until the factions are wired
    Ref<GameObject> _levelHolder;              // parent of spawned 3D objects
    Ref<GameObject> _level2DHolder;            // parent of screen-space markers
    Ref<Component> _parkIslandMenu;            // an IParkIslandMenu, may be null
    const Template* popupText = nullptr;       // floating text (root implements IPopupText)
    const Template* popupTextWIcon = nullptr;  // the same with an icon
    const Template* fireZoneTemplate = nullptr;
    const ColorsFactory* sailsPalette = nullptr;   // run assets, may be null
    const ColorsFactory* hullPalette = nullptr;
    int32_t pauseCounter = 0;

    void Awake() override;
    void OnDisable() override;

    // --- operations on the hub (bound to interface and animation events) ---
    void Pause();                              // pause the game, count up, log "Scene.Pause {n}"
    void Unpause();                            // count down, log "Scene.Play {n}", resume at 0 or below
    void DoCastCustomEvent(const std::string& eventId);
    void SetLevelHolder(GameObject* parent);
    void RestoreLevelHolder();
    void SetLevel2DHolder(GameObject* parent);
    void RestoreLevel2DHolder();
    void SetPlayersTransform(GameObject* player);
    void RestorePlayersTransform();

    // --- static references ---
    static SceneInfo* instance();              // the live hub, may be null
    static GameObject* levelHolder();          // may be null
    static GameObject* level2DHolder();        // may be null
    static Component* parkIslandMenu();        // may be null
    static GameObject* player();               // the player's ship object, may be null

    // --- static operations ---
    static void OnAttackZoneEnter(IslandCapturable* island);
    static void OnAttackZoneExit(IslandCapturable* island);
    static void OnParkingZoneEnter(IslandCapturable* island);
    static void OnParkingZoneExit(IslandCapturable* island);
    static void OnCaptureZoneEnter(IslandCapturable* island);
    static void OnCaptureZoneExit(IslandCapturable* island);
    static void OnTeleportZoneEnter(IslandTeleport* teleport);
    static void OnTeleportZoneExit(IslandTeleport* teleport);
    static void OnSafeZoneEnter();
    static void OnSafeZoneExit();
    static void CastCustomEvent(const std::string& eventId, int32_t value = 0);
    static void CastPlayerTeleported();
    static void CastResourceNotEnough(CargoResource* resource);   // null: gold is short
    static void StoreVariables();
    static void TeleportPlayer(const Vector3& position, const Quaternion& rotation);
    static void LoadScene(const std::string& sceneName);
    static void ShowParkIslandMenu(IslandCapturable* island);
    static void ShowPopup(const Vector3& position, const std::string& text, const Color& color);
    static void ShowPopup(const Vector3& position, const std::string& text, const Color& color,
                          const std::string& icon);
    static void ShowNotEnoughResources(bool goldIsShort);          // does nothing; see CastResourceNotEnough

    // --- events ---
    static Event<IslandCapturable*>& onAttackZoneEnter();
    static Event<IslandCapturable*>& onAttackZoneExit();
    static Event<IslandCapturable*>& onParkingZoneEnter();
    static Event<IslandCapturable*>& onParkingZoneExit();
    static Event<IslandTeleport*>& onTeleportZoneEnter();
    static Event<IslandTeleport*>& onTeleportZoneExit();
    static Event<IslandCapturable*>& onCaptureZoneEnter();
    static Event<IslandCapturable*>& onCaptureZoneExit();
    static Event<>& onSafeZoneEnter();
    static Event<>& onSafeZoneExit();
    static Event<>& onPlayerTeleported();
    static Event<const std::string&, int32_t>& onCustomEvent();
    static Event<>& onStoreVariables();
    static Event<CargoResource*>& onResourceNotEnough();
};

}  // namespace gw
