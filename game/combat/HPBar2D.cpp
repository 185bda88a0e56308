/*
 * Creates the bar under the 2D layer in Start, then passes it hit points and world positions. The
 * bar is not a child of this object, so the two are tied only by the indicator reference and
 * OnDestroy removes both ends. Without a layer or an instance the remaining methods do nothing.
 */
#include "game/combat/HPBar2D.h"

#include "engine/scene/GameObject.h"
#include "game/ai/Faction.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/customisation/PlayersLook.h"
#include "game/ship/Ship.h"

namespace gw {

void HPBar2D::Start() {
    GameObject* layer = SceneInfo::level2DHolder();
    if (!layer) return;
    HPBar2DIndicator* ind = visualsTemplate.Instantiate(Vec::Zero, Quat::Identity(), &layer->transform());
    if (!ind) return;
    indicator = ind;
    ind->Init();
    // Init has to come first, because SetAlpha reaches only the graphics it collected. Alpha 0
    // also switches the bar's object off.
    ind->SetAlpha(0.0f);
    if (!tryAssignFlagToHB) return;
    Ship* ship = GetComponentInParent<Ship>();
    if (!ship) return;
    ship_ = ship;
    AssignFlag();
    // A ship rebuilt for another faction (a new model) shows that faction's flag.
    shipToken_ = ship->onShipChanged.Subscribe([this](Ship*, const ShipInfo*) { AssignFlag(); });
}

void HPBar2D::AssignFlag() {
    HPBar2DIndicator* ind = indicator.get();
    Ship* ship = ship_.get();
    if (!ind || !ship) return;
    auto* flag = ind->GetComponentInChildren<PlayersFlagPreviewImages>(true);
    if (!flag) return;
    Faction* f = ship->faction.get();
    flag->isPlayersFlag = PlayersLook::IsPlayers(f);   // the player's bar follows the flag settings
    flag->SetFaction(f);
    flag->gameObject().SetActive(f != nullptr);        // no faction, no flag
}

void HPBar2D::OnBeforeRender() {
    if (indicator) indicator->UpdatePos(transform().position());
}

void HPBar2D::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    if (Ship* s = ship_.get()) s->onShipChanged.Unsubscribe(shipToken_);
    ship_ = nullptr;
    if (indicator) Destroy(&indicator->gameObject());
    indicator = nullptr;
}

void HPBar2D::SetHP(float h) {
    // The first value only allows placement; the bar appears at the next UpdatePos that finds its
    // point on screen.
    if (indicator) indicator->SetProgress(h);
}

}  // namespace gw
