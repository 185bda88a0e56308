/*
 * Two routines drive the monster: Rise, started each time it is switched on, and Die, started by
 * the receiver's onDestroyed. Both move the parts through local heights and switch their striking
 * on and off, so Rise is stopped before Die begins. The body is repositioned while the tentacles
 * come up, and from the head's rise onwards it stays put. phase_ and retreats_ show the progress
 * to outside code, while onHide and onKilled announce the two ways of going down.
 */
#include "game/monsters/TentacleMonster.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ActionDrop.h"
#include "game/monsters/TentacleMonsterItem.h"

namespace gw {

void TentacleMonster::Start() {
    DamageReciever::Start();
    const int n = static_cast<int>(tentacles.size());
    for (int i = 0; i < n; ++i) {
        TentacleMonsterItem* t = tentacles[static_cast<size_t>(i)].get();
        if (!t) continue;
        // Spreads the tentacles evenly: with four of them, i = 1 gives 90 degrees, which places it
        // at local z = tentacleRadiusZ and turns it by -90, so that its local x axis points
        // outwards.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        t->transform().SetLocalPosition(Vector3(std::cos(a) * tentacleRadiusX, minY, std::sin(a) * tentacleRadiusZ));
        t->transform().SetLocalEulerAngles(Vector3(0.0f, -a * Mathf::Rad2Deg, 0.0f));
        if (Animator* an = t->GetAnimator(); an && an->HasState("Idle")) an->Play("Idle", Random::Value());
    }
    SetFaction(monsterFaction.get());
    // Guards the subscription, so that a second Start cannot make one death be handled twice.
    if (!started_) {
        started_ = true;
        onDestroyed.Subscribe([this](DamageReciever*) {
            if (dying_) return;
            dying_ = true;
            // Rise would otherwise go on setting the same heights that Die sets.
            if (rise_) StopRoutine(rise_);
            rise_ = {};
            if (gameObject().activeInHierarchy()) StartRoutine(Die());
        });
    }
}

void TentacleMonster::OnEnable() {
    DamageReciever::OnEnable();
    if (dying_) return;   // a monster switched on again mid-death finishes no rise
    StopAllRoutines();
    rise_ = StartRoutine(Rise());
}

// Without a player it answers the monster's own position, so PlaceInFront then leaves it where it
// is.
Vector3 TentacleMonster::PointInFront() const {
    GameObject* player = SceneInfo::player();
    if (!player) return transform().position();
    const Transform& p = player->transform();
    return p.position() + p.forward() * frontDistance;
}

void TentacleMonster::PlaceInFront() {
    Vector3 at = PointInFront();
    at.y = transform().position().y;
    transform().SetPosition(at);
}

void TentacleMonster::SetHeights(bool tentaclesToo, bool headToo, float y) {
    if (tentaclesToo)
        for (auto& t : tentacles)
            if (t) t->SetHeight(y);
    if (headToo && head) head->SetHeight(y);
}

void TentacleMonster::SetPartsActive(bool active) {
    for (auto& t : tentacles)
        if (t) t->SetActive(active);
    if (head) head->SetActive(active);
}

Routine TentacleMonster::Rise() {
    GameObject* player = SceneInfo::player();
    for (int round = 0; round < 2; ++round) {
        // Reset under water, in front of the ship.
        phase_ = Phase::Under;
        // The trails are stopped before the jump to the ship and restarted after it, so no wake is
        // emitted across the distance between.
        for (auto& t : tentacles)
            if (t) t->ShowTrail(false);
        if (head) head->ShowTrail(false);
        PlaceInFront();
        for (auto& t : tentacles)
            if (t) {
                t->SetHeight(minY);
                t->ShowTrail(true);
                t->SetActive(false);
            }
        if (head) {
            head->SetHeight(minY);
            head->ShowTrail(true);
            head->SetActive(false);
        }
        co_await Wait::Frame();

        // The tentacles rise, following the ship.
        phase_ = Phase::Rising;
        for (float t = 0.0f; t < 1.0f; t += Time::deltaTime() / spawnTime) {
            // With the default heights, t = 0.5 gives -6.5, halfway between -10 and -3.
            SetHeights(true, false, Mathf::Lerp(minY, maxY, t));
            PlaceInFront();
            co_await Wait::Frame();
        }
        // The loop ends without a step at exactly t = 1, so the final height is set here.
        SetHeights(true, false, maxY);
        for (auto& t : tentacles)
            if (t) t->SetActive(true);
        co_await Wait::Seconds(spawnHeadDelay);

        // Then the head; from here on the monster stays where it is.
        for (float t = 0.0f; t < 1.0f; t += Time::deltaTime() / spawnHeadTime) {
            SetHeights(false, true, Mathf::Lerp(minY, maxY, t));
            co_await Wait::Frame();
        }
        SetHeights(false, true, maxY);
        if (head) head->SetActive(true);

        // Up while the player keeps near (judged on the last frame's distance).
        phase_ = Phase::Up;
        for (;;) {
            player = SceneInfo::player();
            const float d = player ? Vec::Distance(player->transform().position(), transform().position()) : 1e9f;
            // With no player the distance is 1e9, which counts as an escape.
            if (!(d < agroRadius)) break;
            co_await Wait::Frame();
        }

        // Escaped: sink.
        phase_ = Phase::Retreating;
        // Striking ends before the sinking starts, so no part attacks on its way down.
        SetPartsActive(false);
        for (float t = 1.0f; t > 0.0f; t -= Time::deltaTime() / spawnTime) {
            SetHeights(true, true, Mathf::Lerp(minY, maxY, t));
            co_await Wait::Frame();
        }
        SetHeights(true, true, minY);
        // Counted before the event, so a listener that asks for retreats() gets the new number.
        ++retreats_;
        onHide.Raise();
    }
    // Down for good until switched off and on again; the wakes run out.
    for (auto& t : tentacles)
        if (t) t->ShowTrail(false);
    if (head) head->ShowTrail(false);
    phase_ = Phase::Resting;
    rise_ = {};
}

Routine TentacleMonster::Die() {
    phase_ = Phase::Dying;
    // Death may come halfway through a rise; the parts are brought to full height, where the
    // sinking below begins.
    SetHeights(true, true, maxY);
    SetPartsActive(false);
    // A copy is used up in random order, because the full list is still needed to sink the
    // tentacles and stop their trails.
    std::vector<Ref<TentacleMonsterItem>> left = tentacles;
    while (!left.empty()) {
        const size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
        if (TentacleMonsterItem* t = left[i].get())
            if (Animator* a = t->GetAnimator()) a->SetTrigger("Die");
        // Removed even if the tentacle no longer exists, so the loop comes to an end.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        co_await Wait::Seconds(0.2);
    }
    if (head)
        if (Animator* a = head->GetAnimator()) a->SetTrigger("Die");
    co_await Wait::Seconds(2.0);
    for (float t = 1.0f; t > 0.0f; t -= Time::deltaTime() / spawnTime) {
        // With the defaults a dead monster sinks from -3 to -7, not down to the -10 of a retreat.
        SetHeights(true, true, Mathf::Lerp(deathMinY, maxY, t));
        co_await Wait::Frame();
    }
    SetHeights(true, true, deathMinY);
    for (auto& t : tentacles)
        if (t) t->ShowTrail(false);
    if (head) head->ShowTrail(false);
    if (ActionDrop* drop = dropSpawner.get()) {
        // The loot appears at height 0 above the head, or above the body if there is no head.
        const Vector3 at = head ? head->transform().position() : transform().position();
        for (int i = 0; i < 3; ++i) {
            drop->transform().SetPosition(Vector3(at.x, 0.0f, at.z));
            drop->PlaceDrop();
        }
    }
    // Raised before Destroy, so listeners run before the object is given up for destruction.
    onKilled.Raise();
    Destroy(&gameObject());
}

}  // namespace gw
