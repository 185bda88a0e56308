/*
 * Keeps up to two escorts in line with the stored count and hull values. OnEnable subscribes to
 * those values; Start and later count changes go through RessurectHelpers, which heals living
 * escorts and builds the others. Hull changes go to OnHullChanged, which updates the ship and its
 * indicator in place. Each new escort gets handlers that empty its slot when it is destroyed, and
 * an empty slot is what makes the next pass build a replacement.
 */
#include "game/ai/PlayersDefenders.h"

#include "engine/core/RunContext.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/ai/ControlledByAIShipFriend.h"
#include "game/ai/HelperStateIndicator.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {
namespace {
// Held per run: the component that is live now, and whether the state hook has been added, since
// OnEnable can run many times in one run.
struct DefendersSlot {
    Ref<PlayersDefenders> live;
    bool fieldsAdded = false;
};

// Index 0 is the first escort and any other index reads the second, as in Slot and Indicator.
PlayerDataValueInt& HullValue(int index) {
    PlayerSettings::Table& s = PlayerSettings::Get();
    return index == 0 ? s.helper1Hull : s.helper2Hull;
}

// The state line's escorts: one entry per escort afloat.
void AddStateFields() {
    DefendersSlot& slot = RunState<DefendersSlot>();
    if (slot.fieldsAdded) return;
    slot.fieldsAdded = true;
    // The hook captures nothing and asks for the live instance on each call, so it outlasts the
    // component that added it; with none live it writes an empty array.
    Hooks().stateFields.push_back([](nlohmann::json& s) {
        nlohmann::json out = nlohmann::json::array();
        if (PlayersDefenders* d = PlayersDefenders::instance())
            for (int i = 0; i < PlayersDefenders::kEscorts; ++i) {
                GameObject* e = d->helper(i);
                DamageReciever* r = e ? e->GetComponent<DamageReciever>() : nullptr;
                if (!r || !r->IsAlive()) continue;
                const Vector3 p = e->transform().position();
                out.push_back({{"pos", {p.x, p.y, p.z}},
                               {"hp", r->hp},
                               {"hp_max", r->GetMaxHP ? r->GetMaxHP() : 0.0f},
                               {"level", PlayersDefenders::HelperHull(i) / 5 + 1}});
            }
        s["escorts"] = out;
    });
}
}  // namespace

PlayersDefenders* PlayersDefenders::instance() { return RunState<DefendersSlot>().live.get(); }

int32_t PlayersDefenders::HelpersCount() {
    return Mathf::Clamp(PlayerSettings::Get().helpersCount.value(), 0, kEscorts);
}

int32_t PlayersDefenders::HelperHull(int index) { return ShipParams::ClampSteps(HullValue(index).value()); }

HelperStateIndicator* PlayersDefenders::Indicator(int index) const {
    return index == 0 ? indicator1.get() : indicator2.get();
}

void PlayersDefenders::OnEnable() {
    RunState<DefendersSlot>().live = this;
    AddStateFields();
    PlayerSettings::Table& s = PlayerSettings::Get();
    countToken_ = s.helpersCount.onChanged.Subscribe([this] {
        // Changes before Start are ignored, because Start builds from the stored count anyway.
        if (started_) RessurectHelpers(true);
    });
    for (int i = 0; i < kEscorts; ++i) hullTokens_[i] = HullValue(i).onChanged.Subscribe([this, i] { OnHullChanged(i); });
}

void PlayersDefenders::OnDisable() {
    DefendersSlot& slot = RunState<DefendersSlot>();
    // Another instance may have taken the slot since, and its entry must stay.
    if (slot.live.get() == this) slot.live = nullptr;
    PlayerSettings::Table& s = PlayerSettings::Get();
    s.helpersCount.onChanged.Unsubscribe(countToken_);
    for (int i = 0; i < kEscorts; ++i) HullValue(i).onChanged.Unsubscribe(hullTokens_[i]);
    countToken_ = 0;
    hullTokens_ = {};
}

void PlayersDefenders::Start() {
    started_ = true;
    // Building the escorts at the scene's start is no upgrade, so no events are raised.
    RessurectHelpers(false);
}

// Prefers the mooring of the island last parked at; if there is no island or its mooring is
// missing, it falls back to a point beside the player.
void PlayersDefenders::SpawnPoint(int index, Vector3& position, Quaternion& rotation) const {
    if (IslandCapturable* island = currentIsland.get()) {
        GameObject* point = index == 0 ? island->parkingPosAlt1.get() : island->parkingPosAlt2.get();
        if (point) {
            position = point->transform().position();
            rotation = point->transform().rotation();
            return;
        }
    }
    GameObject* player = SceneInfo::player();
    // The offset lies along the world's x axis and does not turn with the player; over land it
    // grows from 8.5 to 33.5 units.
    const Vector3 side(index == 0 ? kSpawnSide : -kSpawnSide, 0.0f, 0.0f);
    position = (player ? player->transform().position() : transform().position()) + side;
    rotation = player ? player->transform().rotation() : Quat::Identity();
    // Not onto an island: a point over land moves a further 25 along the same side.
    if (Physics::Raycast(position + Vector3(0.0f, 50.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 60.0f, islandsLayerMask))
        position += glm::normalize(side) * 25.0f;
}

void PlayersDefenders::ShowEffect(const Vector3& position, const Quaternion& rotation) const {
    if (!effectSpawn) return;
    GameObject* holder = SceneInfo::levelHolder();
    GameObject* fx = Instantiate(*effectSpawn, position, rotation, holder ? &holder->transform() : nullptr);
    if (fx) Destroy(fx, kEffectSeconds);
}

// Walks the owned escorts, so calling it again is harmless to a living one: it is healed and keeps
// its place. Hull and level are read from the store when a ship is built.
void PlayersDefenders::RessurectHelpers(bool withEvents) {
    const int32_t count = HelpersCount();
    for (int i = 0; i < count; ++i) {
        HelperStateIndicator* indicator = Indicator(i);
        Ref<GameObject>& slot = Slot(i);
        GameObject* afloat = slot.get();
        // A ship that is still in the slot but no longer alive counts as absent and is replaced.
        if (DamageReciever* hull = afloat ? afloat->GetComponent<DamageReciever>() : nullptr; hull && hull->IsAlive()) {
            hull->AddHPRelative(1.0f);
        } else if (shipTemplate) {
            Vector3 at;
            Quaternion rot;
            SpawnPoint(i, at, rot);
            // Parented to this object, unlike the effect, which goes under the level holder.
            GameObject* escort = Instantiate(*shipTemplate, at, rot, &transform());
            if (!escort) continue;
            slot = escort;
            const int32_t hull = HelperHull(i);
            if (ShipParams* p = escort->GetComponent<ShipParams>()) p->SetHelperParams(hull);
            if (auto* ai = escort->GetComponent<ControlledByAIShipFriend>()) {
                ai->SetHelperIndex(i);
                ai->islandsLayerMask = islandsLayerMask;
            }
            if (DamageReciever* r = escort->GetComponent<DamageReciever>()) {
                // The handlers capture Refs and test them on each call, so an indicator or
                // component that is missing by then is passed over.
                Ref<PlayersDefenders> self(this);
                Ref<HelperStateIndicator> ind(indicator);
                Ref<DamageReciever> rr(r);
                r->onDestroyed.Subscribe([self, ind, i](DamageReciever*) {
                    // Emptying the slot marks this escort for rebuilding at the next pass; nothing
                    // is built here.
                    if (self) self->Slot(i) = nullptr;
                    if (HelperStateIndicator* h = ind.get()) {
                        h->SetStateDead(true);
                        h->UpdateHP(0.0f);
                    }
                });
                r->onDamageRecievedEvent.Subscribe([ind, rr] {
                    if (ind && rr) ind->UpdateHP(rr->GetHPRelative());
                });
            }
            ShowEffect(at, rot);
            // Levels start at 1: hull 0 to 4 is level 1, hull 12 is 12 / 5 + 1 = 3.
            if (indicator) indicator->SetLevel(hull / 5 + 1);
        }
        if (indicator) {
            indicator->UpdateHP(1.0f);
            indicator->SetStateDead(false);
        }
        // Raised for healed escorts as well as new ones when the count changes.
        if (withEvents) UpgradeEvent(i).Raise();
    }
    // Indicators of escorts not yet bought are hidden, whatever state they were left in.
    if (HelperStateIndicator* a = indicator1.get()) a->gameObject().SetActive(count > 0);
    if (HelperStateIndicator* b = indicator2.get()) b->gameObject().SetActive(count > 1);
}

// Parameters are set before InitShip so that the ship is initialised with the new values. The
// stored hull is used even when no escort is afloat, so the indicator still follows it.
void PlayersDefenders::OnHullChanged(int index) {
    const int32_t value = HelperHull(index);
    if (GameObject* escort = Slot(index).get()) {
        if (ShipParams* p = escort->GetComponent<ShipParams>()) p->SetHelperParams(value);
        if (Ship* s = escort->GetComponent<Ship>()) s->InitShip();
    }
    const int32_t level = value / 5;
    HelperStateIndicator* indicator = Indicator(index);
    // The effect and event need a change of level, not just of hull: 14 to 15 goes from level 3 to
    // 4, but 15 to 16 stays at 4. An indicator still at -1 is being filled for the first time and
    // stays quiet. The test must come before SetLevel below, which overwrites curLevel.
    if (indicator && indicator->curLevel >= 0 && indicator->curLevel != level + 1) {
        Vector3 at;
        Quaternion rot;
        if (GameObject* escort = Slot(index).get()) {
            at = escort->transform().position();
            rot = escort->transform().rotation();
        } else {
            // With no ship afloat, the effect appears where the escort would be built.
            SpawnPoint(index, at, rot);
        }
        ShowEffect(at, rot);
        UpgradeEvent(index).Raise();
    }
    if (indicator) indicator->SetLevel(level + 1);
}

void PlayersDefenders::TeleportToIsland(ParkIslandMenu* menu) {
    IslandCapturable* island = menu ? menu->GetIsland() : nullptr;
    // Stored before the null test, so a missing menu or island clears the old one and later
    // escorts appear beside the player.
    currentIsland = island;
    if (!island) return;
    for (int i = 0; i < kEscorts; ++i) {
        GameObject* escort = Slot(i).get();
        GameObject* point = i == 0 ? island->parkingPosAlt1.get() : island->parkingPosAlt2.get();
        if (!escort || !point) continue;
        // Stops the ship first, or its old speed would carry it off the mooring.
        if (Rigidbody* body = escort->GetComponent<Rigidbody>()) body->ZeroVelocity();
        escort->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
    }
}

}  // namespace gw
