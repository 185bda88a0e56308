/*
 * Opens the island menu and brings ships back to an island's parking point. Showing an island
 * fills the market list, stores it as both current and last visited, raises the opening event and
 * then opens the window. The last visited island later serves both reopening the menu and the
 * respawn, with "i1" as the fallback. While the menu is visible, Update keeps the restock line
 * current.
 */
#include "game/islands/ParkIslandMenu.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/MyCustomAnalytics.h"
#include "game/core/IngameTime.h"
#include "game/economy/CargoResourceCounterIsland.h"
#include "game/economy/IslandCargoListTimer.h"
#include "game/economy/ShopInterface.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/ui/PopupWindow.h"
#include "game/ship/Ship.h"

namespace gw {
namespace {
Routine ShowLater(Ref<ParkIslandMenu> menu, Ref<IslandCapturable> island) {
    // Menu and island are held as Refs and tested after the wait, since either may be destroyed
    // during that frame.
    co_await Wait::Frame();
    if (menu && island) menu->ShowParkIsland(island.get());
}

// A translated line with one "{0}" place, filled without trusting the line as a format.
std::string Fill(const std::string& line, const std::string& value) {
    // The first "{0}" is replaced: "In {0} s" with "5" gives "In 5 s". A line without the place
    // gets the value appended, so "Left" becomes "Left 5".
    std::string out = line;
    size_t at = out.find("{0}");
    if (at == std::string::npos) return out + " " + value;
    return out.replace(at, 3, value);
}
}  // namespace

GameObject* ParkIslandMenu::MenuObject() const { return menuObject ? menuObject.get() : &gameObject(); }

bool ParkIslandMenu::isShown() const {
    GameObject* m = MenuObject();
    return m && m->activeInHierarchy();
}

void ParkIslandMenu::ShowParkIsland(IslandCapturable* island) {
    if (!island) return;
    // Copied because the counter factory below keeps the id, not the island pointer.
    const std::string id = island->id;
    if (ShopInterface* shop = shopInterface.get()) {
        shop->UpdateResourcesList(island->islandResources(), [id](const ResourceInfo& info) {
            return std::make_unique<CargoResourceCounterIsland>(id, info);
        });
        if (shop->isActiveAndEnabled()) shop->RefreshList();   // already showing: show this island's goods
    }
    if (Text* t = islandTitle.get()) LocalizedText::Set(t, island->IslandTitle);
    // Set before the event is raised, so a listener that asks GetIsland() gets this island.
    lastVisitedIsland = island;
    currentIsland = island;
    onShowParking.Raise();
    MyCustomAnalytics::LogScreen("Parked");
    if (PopupWindow* w = window.get()) w->ShowIfHidden();
    else if (GameObject* m = MenuObject()) m->SetActive(true);
    shownSeconds_ = -1;
}

void ParkIslandMenu::ShowParkIslandMenuDelayed(IslandCapturable* island) {
    // The menu's window may be hidden, so the wait runs on the menu's own (always active)
    // object when it can, else on the scene hub.
    Component* host = gameObject().activeInHierarchy() ? static_cast<Component*>(this) : SceneInfo::instance();
    if (!host) return;
    host->StartRoutine(ShowLater(Ref<ParkIslandMenu>(this), Ref<IslandCapturable>(island)));
}

void ParkIslandMenu::ParkToLastVisitedIsland() {
    onShowLastIslandParking.Raise();
    IslandCapturable* island = lastVisitedIsland.get();
    if (!island) island = IslandCapturable::GetIslandById("i1");
    ShowParkIsland(island);
}

// Raises the event and logs, but closes nothing itself; currentIsland keeps its value.
void ParkIslandMenu::HideParking() {
    onHideParking.Raise();
    MyCustomAnalytics::LogScreen("GoToSea");
}

void ParkIslandMenu::ResetTimer() { IslandCargoListTimer::ResetTimer(); }

void ParkIslandMenu::OnEnable() {
    languageToken_ = Texts::onLanguageChanged().Subscribe([this] { shownSeconds_ = -1; });
}

void ParkIslandMenu::OnDisable() {
    Texts::onLanguageChanged().Unsubscribe(languageToken_);
    languageToken_ = 0;
}

void ParkIslandMenu::Update() {
    if (!isShown()) return;
    Text* t = textTimer.get();
    if (!t) return;
    float left = IslandCargoListTimer::timeleft();
    // A negative time counts as 0, so seconds never equals the -1 that forces a rewrite. Halves go
    // to the even number: 2.5 gives 2 and 3.5 gives 4.
    int seconds = static_cast<int>(Mathf::RoundHalfEven(left < 0.0f ? 0.0f : left));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    t->text = Fill(Texts::Get("market_restock"), IngameTime::ParseTime(seconds));
}

void ParkIslandMenu::TeleportToIsland(Ship* ship, IslandCapturable* island) {
    if (!ship || !island) return;
    Transform* at = island->parkingPos ? &island->parkingPos->transform() : &island->transform();
    Vector3 p = at->position();
    Quaternion r = at->rotation();
    if (auto* rb = ship->GetComponent<Rigidbody>()) {
        // The speed is cleared so the ship does not drift off the point it is put on; body and
        // transform get the same pose.
        rb->ZeroVelocity();
        rb->MovePosition(p);
        rb->MoveRotation(r);
    }
    ship->transform().SetPositionAndRotation(p, r);
}

void ParkIslandMenu::TeleportToLastVisitedIsland(Ship* ship) {
    IslandCapturable* island = lastVisitedIsland.get();
    // An island lost since the last visit is forgotten, so retaking it does not bring it back as
    // the respawn point until its menu is opened again.
    if (island && island->GetActualFaction() != IslandCapturable::PlayersFaction()) lastVisitedIsland = nullptr;
    island = lastVisitedIsland.get();
    if (!island) island = IslandCapturable::GetIslandById("i1");
    TeleportToIsland(ship, island);
}

}  // namespace gw
