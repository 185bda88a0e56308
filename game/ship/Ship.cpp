/*
 * Builds and rebuilds a ship around its current hull level. Start runs InitShip, which drops the
 * old model, asks the selector for a ShipInfo, instantiates its mesh and caches the sails and
 * cannons found in it. The faction is then handed to the parts, onShipChanged is raised for
 * listeners such as ShipHullCollider, and the sail state is put on the new sails. The same
 * InitShip serves a later change of hull, so whatever it caches has to be reset there.
 */
#include "game/ship/Ship.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ai/Faction.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/IShipCannon.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/ship/IShipFactionHandler.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipParams.h"
#include "game/ship/ShipSail.h"

namespace gw {

void Ship::Awake() { shipParams_ = GetComponent<ShipParams>(); }

void Ship::Start() { InitShip(); }

void Ship::InitShip() {
    // The old model goes at once, so that its parts are not told the faction below.
    if (GameObject* old = ship_.get()) DestroyImmediate(old);
    ship_ = nullptr;
    // Both lists describe the model just destroyed. Without a new info or mesh they stay empty,
    // yet the faction, event and sail steps below still run.
    sails_.clear();
    cannons_.clear();
    info_ = shipSelector ? shipSelector->GetShipInfo(shipParams_.get()) : nullptr;
    if (info_ && info_->mesh) {
        GameObject* holder = shipHolder ? shipHolder.get() : &gameObject();
        GameObject* model = Instantiate(*info_->mesh, &holder->transform());
        ship_ = model;
        if (model) {
            model->transform().SetLocalPosition(Vector3(0.0f));
            model->transform().SetLocalRotation(Quat::Identity());
            for (ShipSail* s : model->GetComponentsInChildren<ShipSail>(true)) sails_.emplace_back(s);
            for (Component* c : model->GetComponentsInChildren<Component>(true))
                if (auto* cannon = dynamic_cast<IShipCannon*>(c)) cannons_.push_back(CannonSlot{c, cannon});
        }
    }
    // The search starts at the ship's root and not at the model, so handlers on the root hear of
    // the faction too, even when no model was built.
    Faction* f = faction.get();
    for (Component* c : gameObject().GetComponentsInChildren<Component>(true))
        if (auto* h = dynamic_cast<IShipFactionHandler*>(c)) h->OnShipFactionChanged(f);
    if (auto* dr = GetComponent<DamageReciever>()) dr->SetFaction(f);
    // Raised only once ship_ points at the new model, because listeners read ship() to measure it;
    // info_ may be null here.
    onShipChanged.Raise(this, info_);
    // The forced form is needed: the flag already equals itself, so ShowSails would return early
    // and the new sails would never be told their state.
    ShowSailsForced(isSailsEnabled_);
}

std::vector<IShipCannon*> Ship::cannons() const {
    std::vector<IShipCannon*> out;
    // The interface pointer cannot tell whether its component still lives, so owner is tested
    // first. The result is a snapshot, to be fetched again after InitShip.
    for (const CannonSlot& s : cannons_)
        if (s.owner) out.push_back(s.cannon);
    return out;
}

void Ship::TeleportToIsland(IslandCapturable* island) {
    if (!island) return;
    // An island without a parking point parks ships on its own origin.
    Transform& at = island->parkingPos ? island->parkingPos->transform() : island->transform();
    // Speed is dropped before the move, or the ship would drift off its berth with the way it had
    // on.
    if (auto* rb = GetComponent<Rigidbody>()) rb->ZeroVelocity();
    transform().SetPositionAndRotation(at.position(), at.rotation());
}

void Ship::TeleportToIsland(ParkIslandMenu* menu) {
    if (menu) TeleportToIsland(menu->GetIsland());
}

void Ship::ShowSails(bool show) {
    if (isSailsEnabled_ == show) return;
    ShowSailsForced(show);
}

void Ship::ShowSailsForced(bool show) {
    isSailsEnabled_ = show;
    for (auto& s : sails_)
        if (ShipSail* sail = s.get()) sail->Show(show);
}

}  // namespace gw
