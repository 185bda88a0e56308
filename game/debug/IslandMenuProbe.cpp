/*
 * Fills the script hooks for the island menu while a probe is enabled. OnEnable stores the probe
 * in a slot of the run's state and registers callbacks that capture nothing: each asks Live() for
 * the current probe when it is called, so it holds no pointer to a probe that has gone. OnDisable
 * empties the slot and takes back the button hook and both printers. The state line's callback
 * stays registered and does nothing while the slot is empty.
 */
#include "game/debug/IslandMenuProbe.h"

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/debug/ScriptHooks.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/economy/ParamInterfaceItem.h"
#include "game/economy/ShopInterface.h"
#include "game/economy/ShopListItem.h"
#include "game/islands/CameraParkingShip.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/IslandParkingButton.h"
#include "game/islands/ParkIslandMenu.h"

namespace gw {
namespace {
struct MenuProbeSlot {
    Ref<IslandMenuProbe> live;
    // Outlives the single probe: the state field callback is added once per run, however many
    // probes come and go.
    bool fieldsAdded = false;
};
IslandMenuProbe* Live() { return RunState<MenuProbeSlot>().live.get(); }

// The path a "tap" names: from the root object down, joined by "/".
std::string PathOf(GameObject& go) {
    // Built from the leaf upwards, each parent put in front: "Buy" under "Row" under "Canvas"
    // gives "Canvas/Row/Buy".
    std::string path = go.name;
    for (Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}
}  // namespace

void IslandMenuProbe::OnEnable() {
    MenuProbeSlot& slot = RunState<MenuProbeSlot>();
    slot.live = this;
    ScriptHooks& h = Hooks();
    h.parkButton = []() -> GameObject* {
        IslandMenuProbe* p = Live();
        IslandParkingButton* b = p ? p->parking.get() : nullptr;
        GameObject* go = b ? b->button.get() : nullptr;
        // Null unless parking is allowed and the button is active along with its parents, so a
        // script presses only what is shown.
        return b && b->CanPark() && go && go->activeInHierarchy() ? go : nullptr;
    };
    h.printers["market"] = [] {
        nlohmann::json rows = nlohmann::json::array();
        IslandMenuProbe* p = Live();
        ShopInterface* shop = p ? p->shop.get() : nullptr;
        // A closed market prints an empty array, not an error.
        if (!shop || !shop->isActiveAndEnabled()) return rows;
        for (auto& r : shop->items) {
            if (!r || !r->resourceInfo.resource) continue;
            rows.push_back({{"id", r->resourceInfo.resource->id},
                            {"buy", r->resourceInfo.costBuy},
                            {"sell", r->resourceInfo.costSell()},
                            {"stock", r->itemsCount()},
                            {"hold", r->resourceInfo.resource->count()},
                            {"can_buy", r->btnBuy && r->btnBuy->interactable},
                            {"can_sell", r->btnSell && r->btnSell->interactable},
                            {"path", PathOf(r->gameObject())}});
        }
        return rows;
    };
    h.printers["ship"] = [] {
        nlohmann::json rows = nlohmann::json::array();
        IslandMenuProbe* p = Live();
        if (!p) return rows;
        for (auto& r : p->upgrades) {
            if (!r) continue;
            nlohmann::json cost = nlohmann::json::array();
            for (auto& l : r->costItems)
                if (l) cost.push_back({{"icon", l->shownIcon}, {"amount", l->shownAmount}});
            // An upgrade without storage reports 0 steps.
            PlayerDataValueInt* v = r->paramStorage;
            rows.push_back({{"param", ParamInterfaceItem::GetLogTypeId(r->paramType)},
                            {"steps", v ? v->value() : 0},
                            {"can_upgrade", r->btnUpgrade && r->btnUpgrade->interactable},
                            {"top", r->stateParamMax && r->stateParamMax->activeSelf()},
                            {"cost", cost},
                            {"path", PathOf(r->gameObject())}});
        }
        return rows;
    };
    // The printers above are map entries that a second OnEnable overwrites, but stateFields is a
    // list: without this check each OnEnable would append one more callback.
    if (slot.fieldsAdded) return;
    slot.fieldsAdded = true;
    h.stateFields.push_back([](nlohmann::json& s) {
        IslandMenuProbe* p = Live();
        if (!p) return;
        CameraParkingShip* cam = p->camera.get();
        ParkIslandMenu* m = p->menu.get();
        IslandCapturable* at = cam && cam->isParked() && m ? m->GetIsland() : nullptr;
        // The key is null while not parked and absent while no probe is live.
        s["parked"] = at ? nlohmann::json(at->id) : nlohmann::json(nullptr);
    });
}

void IslandMenuProbe::OnDisable() {
    MenuProbeSlot& slot = RunState<MenuProbeSlot>();
    // Another probe may have taken the slot since; only the one it still names may empty it.
    if (slot.live.get() == this) slot.live = nullptr;
    ScriptHooks& h = Hooks();
    h.parkButton = nullptr;
    h.printers.erase("market");
    h.printers.erase("ship");
}

}  // namespace gw
