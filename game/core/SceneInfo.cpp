/*
 * Serves as the meeting point of a scene: other code finds the player, holders and menu here, and
 * raises or subscribes to game-wide events without knowing who is on the other side. The shared
 * state lives in one HubState per run, not in the component; Awake copies the scene's references
 * into it and the static methods read it. Events work with no SceneInfo present, while popups need
 * a registered instance because it holds their templates. The setters replace a reference until
 * the matching restore puts the scene's own back.
 */
#include "game/core/SceneInfo.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/core/GameCommon.h"

namespace gw {
namespace {
// Held per run rather than by a SceneInfo, so subscribers are not tied to one instance and must
// unsubscribe themselves, as PlayersStoredHP does in OnDisable.
struct HubState {
    Ref<SceneInfo> instance;
    Ref<GameObject> levelHolder;
    Ref<GameObject> level2DHolder;
    Ref<Component> parkIslandMenu;
    Ref<GameObject> player;

    Event<IslandCapturable*> onAttackZoneEnter, onAttackZoneExit;
    Event<IslandCapturable*> onParkingZoneEnter, onParkingZoneExit;
    Event<IslandTeleport*> onTeleportZoneEnter, onTeleportZoneExit;
    Event<IslandCapturable*> onCaptureZoneEnter, onCaptureZoneExit;
    Event<> onSafeZoneEnter, onSafeZoneExit;
    Event<> onPlayerTeleported;
    Event<const std::string&, int32_t> onCustomEvent;
    Event<> onStoreVariables;
    Event<CargoResource*> onResourceNotEnough;
};
HubState& Hub() { return RunState<HubState>(); }

void StartPopup(const Template* t, const Vector3& position, const std::string& text, const Color& color,
                const std::string& icon) {
    if (!t) return;
    GameObject* parent = Hub().level2DHolder.get();
    // Without a 2D holder the popup is created with no parent.
    GameObject* obj = Instantiate(*t, parent ? &parent->transform() : nullptr);
    if (!obj) return;
    for (const auto& c : obj->components()) {
        // The first component that implements IPopupText gets the text; later ones are not looked
        // at.
        if (auto* popup = dynamic_cast<IPopupText*>(c.get())) {
            popup->Begin(position, text, color, icon);
            return;
        }
    }
}
}  // namespace

// Overwrites whatever an earlier scene left, null fields included. It must run before code that
// asks for this scene's player or holders.
void SceneInfo::Awake() {
    HubState& h = Hub();
    h.levelHolder = _levelHolder;
    h.level2DHolder = _level2DHolder;
    h.parkIslandMenu = _parkIslandMenu;
    h.player = playersTransform;
    h.instance = this;
}

void SceneInfo::OnDisable() {
    HubState& h = Hub();
    // Another SceneInfo may already have taken over in its Awake; then its registration must stay.
    if (h.instance.get() == this) h.instance = nullptr;
}

void SceneInfo::Pause() {
    GameCommon::Pause();
    ++pauseCounter;
    Log::Info("Scene.Pause {0}", pauseCounter);
}

// Pauses nest: counting from 0, after two Pause calls the first Unpause brings the counter to 1
// and the game stays paused, and the second brings it to 0 and resumes.
void SceneInfo::Unpause() {
    --pauseCounter;
    Log::Info("Scene.Play {0}", pauseCounter);
    if (pauseCounter <= 0) GameCommon::Unpause();
}

// Takes only the id, so listeners receive the value 0.
void SceneInfo::DoCastCustomEvent(const std::string& eventId) { CastCustomEvent(eventId, 0); }
void SceneInfo::SetLevelHolder(GameObject* parent) { Hub().levelHolder = parent; }
// Restores this component's own field, not what was set before the last SetLevelHolder.
void SceneInfo::RestoreLevelHolder() { Hub().levelHolder = _levelHolder; }
void SceneInfo::SetLevel2DHolder(GameObject* parent) { Hub().level2DHolder = parent; }
void SceneInfo::RestoreLevel2DHolder() { Hub().level2DHolder = _level2DHolder; }
void SceneInfo::SetPlayersTransform(GameObject* p) { Hub().player = p; }
void SceneInfo::RestorePlayersTransform() { Hub().player = playersTransform; }

SceneInfo* SceneInfo::instance() { return Hub().instance.get(); }
GameObject* SceneInfo::levelHolder() { return Hub().levelHolder.get(); }
GameObject* SceneInfo::level2DHolder() { return Hub().level2DHolder.get(); }
Component* SceneInfo::parkIslandMenu() { return Hub().parkIslandMenu.get(); }
GameObject* SceneInfo::player() { return Hub().player.get(); }

// The argument is passed on as it came, a null included, since nothing here checks it.
void SceneInfo::OnAttackZoneEnter(IslandCapturable* i) { Hub().onAttackZoneEnter.Raise(i); }
void SceneInfo::OnAttackZoneExit(IslandCapturable* i) { Hub().onAttackZoneExit.Raise(i); }
void SceneInfo::OnParkingZoneEnter(IslandCapturable* i) { Hub().onParkingZoneEnter.Raise(i); }
void SceneInfo::OnParkingZoneExit(IslandCapturable* i) { Hub().onParkingZoneExit.Raise(i); }
void SceneInfo::OnCaptureZoneEnter(IslandCapturable* i) { Hub().onCaptureZoneEnter.Raise(i); }
void SceneInfo::OnCaptureZoneExit(IslandCapturable* i) { Hub().onCaptureZoneExit.Raise(i); }
void SceneInfo::OnTeleportZoneEnter(IslandTeleport* t) { Hub().onTeleportZoneEnter.Raise(t); }
void SceneInfo::OnTeleportZoneExit(IslandTeleport* t) { Hub().onTeleportZoneExit.Raise(t); }
void SceneInfo::OnSafeZoneEnter() { Hub().onSafeZoneEnter.Raise(); }
void SceneInfo::OnSafeZoneExit() { Hub().onSafeZoneExit.Raise(); }
void SceneInfo::CastCustomEvent(const std::string& eventId, int32_t value) { Hub().onCustomEvent.Raise(eventId, value); }
void SceneInfo::CastPlayerTeleported() { Hub().onPlayerTeleported.Raise(); }
void SceneInfo::CastResourceNotEnough(CargoResource* r) { Hub().onResourceNotEnough.Raise(r); }
// Asks subscribers to write their state now; PlayersStoredHP and PlayersStoredPosition answer with
// StoreHP and StorePosition.
void SceneInfo::StoreVariables() { Hub().onStoreVariables.Raise(); }

void SceneInfo::TeleportPlayer(const Vector3& position, const Quaternion& rotation) {
    // The move comes before the announcement, so listeners find the player at the new place. With
    // no player nothing moves, yet the event is still raised.
    if (GameObject* p = player()) p->transform().SetPositionAndRotation(position, rotation);
    CastPlayerTeleported();
}

void SceneInfo::LoadScene(const std::string& sceneName) { SceneManager::LoadScene(sceneName); }

void SceneInfo::ShowParkIslandMenu(IslandCapturable* island) {
    // The cast gives null both for no menu and for one without this interface, and then nothing
    // opens.
    if (auto* menu = dynamic_cast<IParkIslandMenu*>(parkIslandMenu())) menu->ShowForIsland(island);
}

void SceneInfo::ShowPopup(const Vector3& position, const std::string& text, const Color& color) {
    if (SceneInfo* hub = instance()) StartPopup(hub->popupText, position, text, color, {});
}

void SceneInfo::ShowPopup(const Vector3& position, const std::string& text, const Color& color,
                          const std::string& icon) {
    if (SceneInfo* hub = instance()) StartPopup(hub->popupTextWIcon, position, text, color, icon);
}

void SceneInfo::ShowNotEnoughResources(bool) {}

// Returns the run's own event by reference; subscribe through it and keep the token for
// Unsubscribe.
Event<IslandCapturable*>& SceneInfo::onAttackZoneEnter() { return Hub().onAttackZoneEnter; }
Event<IslandCapturable*>& SceneInfo::onAttackZoneExit() { return Hub().onAttackZoneExit; }
Event<IslandCapturable*>& SceneInfo::onParkingZoneEnter() { return Hub().onParkingZoneEnter; }
Event<IslandCapturable*>& SceneInfo::onParkingZoneExit() { return Hub().onParkingZoneExit; }
Event<IslandTeleport*>& SceneInfo::onTeleportZoneEnter() { return Hub().onTeleportZoneEnter; }
Event<IslandTeleport*>& SceneInfo::onTeleportZoneExit() { return Hub().onTeleportZoneExit; }
Event<IslandCapturable*>& SceneInfo::onCaptureZoneEnter() { return Hub().onCaptureZoneEnter; }
Event<IslandCapturable*>& SceneInfo::onCaptureZoneExit() { return Hub().onCaptureZoneExit; }
Event<>& SceneInfo::onSafeZoneEnter() { return Hub().onSafeZoneEnter; }
Event<>& SceneInfo::onSafeZoneExit() { return Hub().onSafeZoneExit; }
Event<>& SceneInfo::onPlayerTeleported() { return Hub().onPlayerTeleported; }
Event<const std::string&, int32_t>& SceneInfo::onCustomEvent() { return Hub().onCustomEvent; }
Event<>& SceneInfo::onStoreVariables() { return Hub().onStoreVariables; }
Event<CargoResource*>& SceneInfo::onResourceNotEnough() { return Hub().onResourceNotEnough; }

}  // namespace gw
