#include "game/combat/CombatScriptFields.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersStoredHP.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"

namespace gw {

void AddCombatScriptFields() {
    Hooks().stateFields.push_back([](nlohmann::json& s) {
        GameObject* p = SceneInfo::player();
        DamageReciever* me = p ? p->GetComponent<DamageReciever>() : nullptr;
        if (me) {
            const float max = me->GetMaxHP ? me->GetMaxHP() : me->defaultHP;
            // Before the ship has started (and a frame more, for the stored hit points) its
            // receiver does not hold them yet: report what it is about to have.
            float hp = me->started() ? me->hp : max;
            if (auto* stored = p->GetComponent<PlayersStoredHP>(); stored && !stored->restored())
                hp = static_cast<float>(stored->PercentToRestore()) / 100.0f * max;
            s["hp"] = hp;
            s["hp_max"] = max;
            s["dead"] = !me->IsAlive() && me->started();
        }
        SceneInfo* hub = SceneInfo::instance();
        const Faction* mine = hub && hub->playersFaction ? hub->playersFaction.get()
                                                         : static_cast<const Faction*>(Factions::Player());
        int alive = 0;
        for (DamageReciever* r : DamageReciever::FindEnemies(mine)) alive += r->IsAlive() ? 1 : 0;
        s["enemies_alive"] = alive;
    });
}

}  // namespace gw
