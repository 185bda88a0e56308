/*
 * Chooses one goal per frame: the enemy nearest the player, else loot near the formation point,
 * else that point itself, and writes the steering command for it. The inherited state functions
 * are not run; hits and shots still reach SwitchState, but Update decides controlsInfo afresh
 * before applying it. UpdateSails follows that command, so it must come after the choice. Distance
 * checks for a jump run one second after creation, when the player teleports, and in frames
 * without a fight.
 */
#include "game/ai/ControlledByAIShipFriend.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

void ControlledByAIShipFriend::SetHelperIndex(int32_t index) {
    helperIndex = index;
    helperDir = 2.0f * static_cast<float>(index) - 1.0f;
}

// Leaves out the inherited Awake, so no first state is entered.
void ControlledByAIShipFriend::Awake() {
    FindParts();
    StartRoutine(FirstCheck());
}

Routine ControlledByAIShipFriend::FirstCheck() {
    co_await Wait::RealSeconds(1.0);
    CheckTeleport();
}

void ControlledByAIShipFriend::OnEnable() {
    ControlledByAI::OnEnable();   // hits and shots still switch the state and show the sails
    teleportToken_ = SceneInfo::onPlayerTeleported().Subscribe([this] { CheckTeleport(); });
}

void ControlledByAIShipFriend::OnDisable() {
    ControlledByAI::OnDisable();
    SceneInfo::onPlayerTeleported().Unsubscribe(teleportToken_);
    teleportToken_ = 0;
}

Vector3 ControlledByAIShipFriend::FormationPoint() const {
    GameObject* player = SceneInfo::player();
    if (!player) return transform().position();
    return player->transform().position() + player->transform().right() * (helperDir * kFormationSide);
}

void ControlledByAIShipFriend::CheckTeleport() {
    if (!SceneInfo::player()) return;
    if (Vec::SqrDistance(transform().position(), FormationPoint()) > teleportMaxDist * teleportMaxDist)
        TeleportToPlayer(teleportDist);
}

void ControlledByAIShipFriend::TeleportToPlayer(float r) {
    const Vector3 f = FormationPoint();
    Vector3 away = transform().position() - f;
    away.y = 0.0f;
    // Keeps the flat bearing from the formation point; a ship exactly on it has no bearing to
    // normalise and goes out along the world's x axis instead.
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : Vector3(helperDir, 0.0f, 0.0f);
    Vector3 t = f + away * r;
    // Not onto an island: a point over land moves a further 25 out along the same line.
    if (Physics::Raycast(t + Vector3(0.0f, 50.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 60.0f, islandsLayerMask)) t += away * 25.0f;
    // The point took its height from the player; the ship keeps its own.
    t.y = transform().position().y;
    transform().SetPosition(t);
}

void ControlledByAIShipFriend::BoostDefaultParams(bool on) {
    // Without this test a second call with true would save 200 and 500 as the defaults.
    if (on == isDefaultStatesOverloaded) return;
    Ship* s = ship();
    ShipParams* p = s ? s->shipParams() : GetComponent<ShipParams>();
    if (!p) return;
    isDefaultStatesOverloaded = on;
    if (on) {
        defaultSails = p->Sails();
        defaultControls = p->Controls();
        p->SetLocalParamSails(200);
        p->SetLocalParamControls(500);
    } else {
        p->SetLocalParamSails(defaultSails);
        p->SetLocalParamControls(defaultControls);
    }
}

void ControlledByAIShipFriend::UpdateSails(float dt) {
    Ship* s = ship();
    if (controlsInfo.active) {
        sailsTimer = -1.0f;
        if (!sailsState) {
            sailsState = true;
            if (s) s->ShowSails(true);
        }
    } else if (sailsState && sailsTimer < 0.0f) {
        // The countdown starts once per stop; with frames of 0.5 s it runs 1.0, 0.5, 0, -0.5, so
        // the fourth inactive frame furls the sails.
        sailsTimer = sailsTimeout;
    }
    if (sailsTimer >= 0.0f) {
        sailsTimer -= dt;
        if (sailsTimer < 0.0f) {
            sailsTimer = -1.0f;
            sailsState = false;
            if (s) s->ShowSails(false);
        }
    }
}

void ControlledByAIShipFriend::Update() {
    GameObject* player = SceneInfo::player();
    if (!player) {
        controlsInfo.active = false;
        ApplyShipControls();
        return;
    }
    const Vector3 pp = player->transform().position();
    DamageReciever* enemy = DamageReciever::FindNearestEnemy(pp, GetFaction());
    const float reach = 2.0f * agroRadius;
    if (enemy && Vec::SqrDistance(enemy->transform().position(), pp) <= reach * reach) {
        incomingDamageTimer = -1.0f;
        BoostDefaultParams(false);
        AttackTarget(*enemy);
    } else {
        const Vector3 f = FormationPoint();
        // With agroRadius 30, reach is 60: a ship further off lands 60 from the point, or 85 if
        // that is land. f depends on the player alone and stays valid after the jump.
        if (Vec::SqrDistance(transform().position(), f) > reach * reach) TeleportToPlayer(reach);
        // Searches 57 units around the point at agroRadius 30 and skips loot that reports
        // IsShipRequired.
        ShipsPickerResourcesList* loot = ShipsPickerResourcesList::GetNearestPicker(
            f, 1.9f * agroRadius, [](ShipsPickerResourcesList* l) { return !l->IsShipRequired(); });
        if (loot) {
            BoostDefaultParams(true);
            CalculateControlsInfo(loot->transform().position());
        } else {
            BoostDefaultParams(false);
            if (Vec::SqrDistance(transform().position(), f) > kSettleDist * kSettleDist) CalculateControlsInfo(f);
            else controlsInfo.active = false;
        }
    }
    UpdateSails(Time::deltaTime());
    ApplyShipControls();
}

}  // namespace gw
