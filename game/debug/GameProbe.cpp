#include "game/debug/GameProbe.h"

#include <cmath>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ai/FactionsRelations.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/islands/IslandCapturable.h"

namespace gw {
namespace {
struct ProbeSlot {
    Ref<GameProbe> live;
    bool fieldsAdded = false;
};
constexpr float kEngageRange = 700.0f;   // the autopilot only chases enemies within this reach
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
        DamageReciever* d = p->player.get();
        if (d) {
            s["hp"] = std::round(d->hp * 100.0f) / 100.0f;
            s["hp_max"] = d->GetMaxHP ? d->GetMaxHP() : d->defaultHP;
            s["dead"] = !d->IsAlive();
        }
        nlohmann::json cargo = nlohmann::json::object();
        for (CargoResource* r : CargoKinds::All())
            if (int n = r->count(); n != 0) cargo[r->id] = n;
        s["cargo"] = cargo;
        int held = 0, total = 0;
        for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
            ++total;
            held += i->IsCaptured() ? 1 : 0;
        }
        s["islands_held"] = held;
        s["islands_total"] = total;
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
        int enemies = 0;
        Faction* mine = IslandCapturable::PlayersFaction();
        for (DamageReciever* e : DamageReciever::FindEnemies(mine)) {
            (void)e;
            ++enemies;
        }
        s["enemies_alive"] = enemies;
        nlohmann::json win = nlohmann::json::array();
        for (auto& w : p->windows)
            if (w && w->activeInHierarchy()) win.push_back(w->name);
        s["windows"] = win;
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
    (void)elapsed;
    DamageReciever* me = player.get();
    ScriptHooks& h = Hooks();
    if (!me || !me->IsAlive() || !h.holdStick) return true;
    Vector3 p = me->transform().position();
    // Steer like a helmsman: full sail when the aim is ahead, barely any way on while the
    // bow comes round, so the turning circle stays tight.
    auto steerTo = [&](const Vector3& aim) {
        Vector3 to = aim - p;
        float off = std::fabs(Mathf::DeltaAngle(Vec::Yaw(me->transform().forward()), Vec::Yaw(to)));
        float push = Mathf::Clamp(glm::length(to) / 40.0f, 0.45f, 1.0f);
        if (off > 45.0f) push = std::min(push, 0.1f);
        h.holdStick(-Vec::Yaw(to), push);
    };
    DamageReciever* target = DamageReciever::FindNearestEnemy(p, IslandCapturable::PlayersFaction());
    float targetD2 = target ? Vec::HorizontalSqrDistance(p, target->transform().position()) : 1e30f;
    // Loot floating close by, with no enemy at hand: pick it up first.
    if (targetD2 > 80.0f * 80.0f) {
        if (ShipsPickerResourcesList* loot = ShipsPickerResourcesList::GetNearestPicker(p, 160.0f, nullptr)) {
            steerTo(loot->transform().position());
            return false;
        }
    }
    if (!target || targetD2 > kEngageRange * kEngageRange) return true;
    // Circle the enemy at broadside range: head for a point beside it, so a side faces it.
    // Towers stand on their island: keep off the shore.
    Vector3 t = target->transform().position();
    Vector3 toMe = p - t;
    toMe.y = 0.0f;
    float d = glm::length(toMe);
    Vector3 out = d > 0.01f ? toMe / d : Vector3(1, 0, 0);
    Vector3 side(-out.z, 0.0f, out.x);
    const float ring = target->spawnType == 1 ? 48.0f : 30.0f;
    steerTo(d > ring * 2.0f ? t + out * ring : t + out * ring + side * ring);
    return false;
}

}  // namespace gw
