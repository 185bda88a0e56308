#include "game/debug/GameProbe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/core/RunContext.h"
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ai/FactionsRelations.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/AutoPlayer.h"
#include "game/debug/ScriptHooks.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/WorldContent.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {
struct ProbeSlot {
    Ref<GameProbe> live;
    bool fieldsAdded = false;
};
constexpr float kEngageRange = 700.0f;   // enemies within this reach are chased wherever they are
constexpr float kViewRange = 1200.0f;    // farther ones while they are in the camera's view (the fog's end)
constexpr float kLootSweep = 400.0f;     // loot gathered once no enemy is left
constexpr double kStaleFight = 8.0;      // seconds without a hit on the target before breaking away
constexpr double kBreakAway = 5.0;       // seconds of sailing straight on to break an orbit
constexpr float kCloseRange = 160.0f;    // enemies this near are fought before any farther one
constexpr double kCaughtSpan = 3.5;      // seconds without gaining ground: caught on something
constexpr double kEscape = 5.0;          // seconds on the pilot's course after being caught
constexpr float kBeamRay = 3.0f;         // side rays for a barred way, about half a beam
constexpr uint32_t kStillSolids = Layers::Mask(Layers::Islands) | Layers::Mask(Layers::Default);
}  // namespace

GameProbe* GameProbe::instance() { return RunState<ProbeSlot>().live.get(); }

void GameProbe::OnEnable() {
    ProbeSlot& slot = RunState<ProbeSlot>();
    slot.live = this;
    ScriptHooks& h = Hooks();
    h.fight = [](double elapsed) {
        GameProbe* p = GameProbe::instance();
        return !p || p->FightStep(elapsed);
    };
    h.islands = [] {
        nlohmann::json out = nlohmann::json::array();
        for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
            Vector3 pos = i->transform().position();
            Faction* f = i->GetActualFaction();
            out.push_back({{"id", i->id},
                           {"captured", i->IsCaptured()},
                           {"explored", i->IsIslandVisited()},
                           {"faction", f ? f->name : std::string()},
                           {"pos", {pos.x, pos.y, pos.z}},
                           {"zone_radius", i->GetZoneRadius()}});
        }
        return out;
    };
    if (slot.fieldsAdded) return;
    slot.fieldsAdded = true;
    h.stateFields.push_back([](nlohmann::json& s) {
        GameProbe* p = GameProbe::instance();
        if (!p) return;
        nlohmann::json cargo = nlohmann::json::object();
        for (CargoResource* r : CargoKinds::All())
            if (int n = r->count(); n != 0) cargo[r->id] = n;
        s["cargo"] = cargo;
        int held = 0, total = 0, explored = 0;
        for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
            ++total;
            held += i->IsCaptured() ? 1 : 0;
            explored += i->IsIslandVisited() ? 1 : 0;
        }
        s["islands_held"] = held;
        s["islands_total"] = total;
        s["explored"] = explored;
        const IslandContent* raided = AutoPlayer::RaidTarget();
        s["raid"] = raided ? nlohmann::json(raided->id) : nlohmann::json(nullptr);
        s["zone"] = nullptr;
        if (GameObject* pl = SceneInfo::player()) {
            Vector3 pos = pl->transform().position();
            for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
                if (Vec::HorizontalSqrDistance(pos, i->GetZoneCenter()) <= i->GetZoneRadius() * i->GetZoneRadius()) {
                    s["zone"] = i->id;
                    break;
                }
            }
        }
    });
}

void GameProbe::OnDisable() {
    ProbeSlot& slot = RunState<ProbeSlot>();
    if (slot.live.get() == this) slot.live = nullptr;
    ScriptHooks& h = Hooks();
    h.fight = nullptr;
    h.islands = nullptr;
}

bool GameProbe::FightStep(double elapsed) {
    DamageReciever* me = player.get();
    ScriptHooks& h = Hooks();
    if (!me || !me->IsAlive() || !h.holdStick) return true;
    // A window that stops the game (a capture's reward) ends the fight: nothing moves until it is answered.
    if (Time::timeScale() == 0.0f && !PopupWindow::OpenWindows().empty()) return true;
    const double now = Time::timeSinceLevelLoadD();
    if (elapsed < lastElapsed_) {   // a new fight
        pilot_.Reset();
        track_.clear();
        escapeUntil_ = -1.0;
        unreachableLoot_.clear();
    }
    lastElapsed_ = elapsed;
    Vector3 p = me->transform().position();
    const float heading = Vec::Yaw(me->transform().forward());
    if (const auto* box = me->GetComponent<BoxCollider>()) pilot_.SetHullSize(box->size.x, box->size.z);
    // The watch: a ship that gains no ground is caught (on rocks while circling an enemy).
    if (!track_.empty() && now - track_.back().first > 1.0) track_.clear();
    if (track_.empty() || now - track_.back().first >= 0.5) track_.push_back({now, p});
    while (track_.size() > 2 && now - track_[1].first >= kCaughtSpan) track_.pop_front();
    if (now - track_.front().first >= kCaughtSpan && std::sqrt(Vec::HorizontalSqrDistance(p, track_.front().second)) < 4.0f) {
        escapeUntil_ = now + kEscape;
        track_.clear();
    }
    // Whether something solid and still (an island's shore, rocks) lies on the straight way.
    auto barred = [&](const Vector3& aim) {
        Vector3 to = aim - p;
        to.y = 0.0f;
        const float length = glm::length(to);
        if (length < 1.0f) return false;
        const Vector3 dir = to / length, side(dir.z, 0.0f, -dir.x);
        for (float offset : {0.0f, -kBeamRay, kBeamRay})
            if (Physics::Raycast(Vector3(p.x, 1.0f, p.z) + side * offset, dir, length, kStillSolids)) return true;
        return false;
    };
    // The pilot's course to a point; false when the pilot is there (or as near as the water goes).
    auto pilotTo = [&](const Vector3& aim) {
        const SeaPilot::Steer s = pilot_.Step(p, heading, Vector2(aim.x, aim.z), now);
        if (s.arrived) return false;
        h.holdStick(-Vec::Yaw(Vector3(s.aim.x, p.y, s.aim.y) - p), s.push);
        return true;
    };
    // Steer like a helmsman: full sail when the aim is ahead, barely any way on while the
    // bow comes round, so the turning circle stays tight.
    auto steerTo = [&](const Vector3& aim, bool slowTurns) {
        if ((now < escapeUntil_ || barred(aim)) && pilotTo(aim)) return;
        Vector3 to = aim - p;
        float off = std::fabs(Mathf::DeltaAngle(Vec::Yaw(me->transform().forward()), Vec::Yaw(to)));
        float push = off < 60.0f ? 1.0f : 0.45f;
        if (slowTurns && off > 45.0f && glm::length(to) < 60.0f) push = 0.1f;   // a point close abeam: turn first
        // Loot close by but not ahead: all but stop and turn, or the ship circles it for ever.
        if (slowTurns && off > 20.0f && glm::length(to) < 30.0f) push = 0.02f;
        h.holdStick(-Vec::Yaw(to), push);
    };
    // The nearest enemy close at hand; towers count when no ship is near.
    DamageReciever* target = nullptr;
    DamageReciever* nearestAny = nullptr;
    float best = kCloseRange * kCloseRange, bestAny = kViewRange * kViewRange;
    // What the player sees: an enemy on the screen, in front of the camera.
    Camera* view = Camera::main();
    auto inView = [&](const Vector3& q) {
        if (!view) return false;
        Vector3 sp = view->WorldToScreenPoint(q);
        return sp.z > 0.0f && sp.x >= 0.0f && sp.y >= 0.0f && sp.x <= static_cast<float>(Screen::width()) &&
               sp.y <= static_cast<float>(Screen::height());
    };
    // In an island's zone while its defence is out, the fight is with the defenders alone.
    IslandCapturable* battle = nullptr;
    std::vector<DamageReciever*> defenders;
    if (IslandCapturable::IsPointInsideIslandColliderZone(p, &battle) && battle && !battle->IsCaptured()) {
        if (ActionGameSpawnDefenders* sp = battle->GetDefendersSpawner())
            for (const auto& r : sp->spawnedDamageRecievers())
                if (r && r->IsAlive()) defenders.push_back(r.get());
    }
    auto consider = [&](DamageReciever* e) {
        if (!e->IsAlive()) return;
        float d2 = Vec::HorizontalSqrDistance(p, e->transform().position());
        float weighed = e->spawnType == 1 ? d2 * 2.0f : d2;   // ships before towers
        if (weighed < best) {
            best = weighed;
            target = e;
        }
        if (d2 < bestAny && (d2 <= kEngageRange * kEngageRange || inView(e->transform().position()))) {
            bestAny = d2;
            nearestAny = e;
        }
    };
    if (!defenders.empty()) {
        best = bestAny = 1e30f;
        for (DamageReciever* e : defenders) consider(e);
        if (target && Vec::HorizontalSqrDistance(target->transform().position(), battle->GetZoneCenter()) >
                          std::pow(battle->GetZoneRadius() + 120.0f, 2.0f))
            target = nullptr;   // it ran off: hold the island until it comes back
    } else {
        for (DamageReciever* e : DamageReciever::FindEnemies(IslandCapturable::PlayersFaction())) consider(e);
    }
    // Stay with the ship being fought while it is at hand: switching between two ships spreads
    // the hits and sinks neither.
    if (DamageReciever* last = lastTarget_.get(); target && last && last != target && last->IsAlive() &&
                                                  last->isActiveAndEnabled()) {
        const float lastD2 = Vec::HorizontalSqrDistance(p, last->transform().position());
        const float newD2 = Vec::HorizontalSqrDistance(p, target->transform().position());
        if (lastD2 < kCloseRange * kCloseRange && newD2 > lastD2 * 0.25f &&
            (defenders.empty() || std::find(defenders.begin(), defenders.end(), last) != defenders.end()))
            target = last;
    }
    float targetD2 = target ? Vec::HorizontalSqrDistance(p, target->transform().position()) : 1e30f;
    // Loot, as a player would take it: what floats a few lengths away is worth the detour
    // unless an enemy is right alongside; farther loot when no enemy is at hand; and all
    // the loot in sight once the sea is clear, before the fight is called done.
    float lootReach = 0.0f;
    if (!target && !nearestAny) lootReach = kLootSweep;
    else if (targetD2 > 120.0f * 120.0f) lootReach = 250.0f;
    else if (targetD2 > 40.0f * 40.0f) lootReach = 60.0f;
    if (lootReach > 0.0f) {
        auto reachable = [this](ShipsPickerResourcesList* l) {
            for (const auto& u : unreachableLoot_)
                if (u.get() == l) return false;
            return true;
        };
        if (ShipsPickerResourcesList* loot = ShipsPickerResourcesList::GetNearestPicker(p, lootReach, reachable)) {
            const Vector3 at = loot->transform().position();
            if (barred(at)) {
                // Behind rocks or a point of land: round them, unless it lies where no hull fits.
                pilot_.Step(p, heading, Vector2(at.x, at.z), now);
                if (!pilot_.route().reachesGoal()) {
                    unreachableLoot_.push_back(Ref<ShipsPickerResourcesList>(loot));
                    return false;
                }
            }
            steerTo(at, true);
            return false;
        }
    }
    if (!target) {
        // Inside an island's zone the defenders come round again: hold the island and wait.
        IslandCapturable* island = nullptr;
        if (IslandCapturable::IsPointInsideIslandColliderZone(p, &island) && island && !island->IsCaptured() && nearestAny) {
            Vector3 c = island->GetZoneCenter();
            Vector3 out = p - c;
            out.y = 0.0f;
            float d = glm::length(out);
            out = d > 0.01f ? out / d : Vector3(1, 0, 0);
            Vector3 side(-out.z, 0.0f, out.x);
            steerTo(c + out * island->GetZoneRadius() * 0.8f + side * 40.0f, false);
            return false;
        }
        target = nearestAny;
    }
    if (!target) return true;
    // An orbit that deals no damage: break away, then come in anew.
    if (lastTarget_.get() != target || target->hp < lastTargetHp_) {
        lastTarget_ = target;
        lastProgress_ = now;
    }
    lastTargetHp_ = target->hp;
    if (now - lastProgress_ > kStaleFight) {
        breakUntil_ = now + kBreakAway;
        lastProgress_ = now + kBreakAway;
    }
    if (now < breakUntil_ && now >= escapeUntil_) {
        h.holdStick(-Vec::Yaw(me->transform().forward()), 1.0f);
        return false;
    }
    // Circle the enemy at broadside range: head for a point beside it, so a side faces it.
    // A tower is passed along the shore, on the sea side of its island.
    Vector3 t = target->transform().position();
    Vector3 toMe = p - t;
    toMe.y = 0.0f;
    float d = glm::length(toMe);
    Vector3 out = d > 0.01f ? toMe / d : Vector3(1, 0, 0);
    IslandCapturable* home = nullptr;
    if (target->spawnType == 1 && IslandCapturable::IsPointInsideIslandColliderZone(t, &home) && home) {
        Vector3 o = t - home->GetZoneCenter();
        o.y = 0.0f;
        if (glm::length(o) > 0.01f) out = glm::normalize(o);
        Vector3 side(-out.z, 0.0f, out.x);
        if (glm::dot(side, p - t) < 0.0f) side = -side;   // keep going round the way we came
        steerTo(t + out * 38.0f - side * 30.0f, false);
        return false;
    }
    if (d > 70.0f || now < escapeUntil_) {
        steerTo(t + out * 30.0f, false);   // close in (or out of the rocks first)
        return false;
    }
    // Alongside: sail square to the line to the enemy, keeping it abeam for a broadside,
    // edging in or out to hold about 22 units.
    float bearing = Vec::Yaw(t - p);
    float yaw = Vec::Yaw(me->transform().forward());
    float right = bearing - 90.0f, left = bearing + 90.0f;
    float course = std::fabs(Mathf::DeltaAngle(yaw, right)) < std::fabs(Mathf::DeltaAngle(yaw, left)) ? right : left;
    float sideOfCourse = Mathf::DeltaAngle(course, bearing) > 0.0f ? 1.0f : -1.0f;   // the enemy lies this way
    course += sideOfCourse * Mathf::Clamp((d - 22.0f) * 1.5f, -35.0f, 35.0f);
    h.holdStick(-course, 0.4f);   // at an easy speed the broadside stays on it longest
    return false;
}

}  // namespace gw
