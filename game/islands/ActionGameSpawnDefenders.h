#pragma once
// ActionGameSpawnDefenders: an island's defence. On call it creates a tower at every
// tower point, a group of defender ships in formation and, on a faction's last island, a
// boss; it keeps the live defenders, reports each loss, and reports when none is left
// (which captures the island).
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace gw {

class DamageReciever;
class Faction;
class GameObject;
class Ship;

class ActionGameSpawnDefenders : public Component {
public:
    // --- editor fields ---
    TemplateRef<Ship> shipTemplate;        // ordinary defender ships
    TemplateRef<Ship> towerTemplate;       // towers
    TemplateRef<Ship> shipTemplateBoss;    // the boss of a faction's last island
    Ref<GameObject> towersHolder;          // each child is a tower point
    Ref<GameObject> shipsHolder;           // centre of the ships' formation
    Action onSpawnedShipDestroyed;         // each defender lost
    Action onAllDefendersDestroyed;        // the last defender lost
    Event<> onShipDestroyed;               // each defender lost (the defence panel)

    static constexpr int32_t kBossSkill = 55;

    void SpawnDefenders(int32_t shipsCount, Faction* faction, int32_t shipsSkill, int32_t towersSkill, bool isLast);
    int32_t GetAliveDefendersCount() const { return static_cast<int32_t>(spawned_.size()); }
    void GetDefendersInfo(int32_t& ships, int32_t& towers) const;   // by spawnType: 1 tower, else ship
    Vector3 GetSpawnDefendersPosition(int32_t index, int32_t skill) const;
    void DestroyDefenders();               // forget and destroy every live defender, no events
    const std::vector<Ref<DamageReciever>>& spawnedDamageRecievers() const { return spawned_; }

    // Creates one defender at the top level of the scene: faction, defender parameters of
    // skill s (when it has ship parameters). Returns its root, or null without a template.
    static GameObject* CreateDefender(const TemplateRef<Ship>& t, const Vector3& pos, const Quaternion& rot,
                                      Faction* faction, int32_t skill, Transform* parent = nullptr);

    void OnDisable() override;

private:
    void Spawn(const TemplateRef<Ship>& t, const Vector3& pos, const Quaternion& rot, Faction* faction,
               int32_t skill, bool tower);
    void OnDefenderDestroyed(DamageReciever* r);
    void Forget();
    std::vector<Ref<DamageReciever>> spawned_;   // live defenders in order of creation
    std::vector<EventToken> tokens_;             // parallel to spawned_
};

}  // namespace gw
