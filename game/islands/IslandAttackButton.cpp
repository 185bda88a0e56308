/*
 * Shows an attack button for the island whose attack zone was entered, with stars and an estimate
 * of how hard its defence is for the player's ship. The zone events set and clear island; Refresh,
 * LateUpdate and ShowAttackInterface do nothing while it is null. LateUpdate works the figures out
 * again and moves the button each frame, and ShowAttackInterface stores the chosen island and
 * loads the battle scene.
 */
#include "game/islands/IslandAttackButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ai/ShipDefendersParams.h"
#include "game/core/Difficulty.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/localisation/Texts.h"
#include "game/ship/ShipParams.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCapturable.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

namespace {
// What one ball of the attacker takes off the target (the receiver's d^2 / (P + d)).
float Hit(const ShipParams& attacker, const ShipParams& target) {
    // 20 damage against 20 protection gives 400 / 40 = 10; with both at zero the result is 0
    // instead of a division by zero.
    const float d = attacker.GetCannonsDamage(), p = target.GetProtection();
    return p + d > 0.0f ? d * d / (p + d) : 0.0f;
}
}  // namespace

// Lists the skills of the towers, ships and boss, then adds up for each what its ball takes off
// the ship divided by what the ship's ball takes off it. If those are 2.5 and 10, the defender
// adds 0.25, and four like it make 1.0. A defender the ship cannot hurt adds 99, which also avoids
// dividing by zero.
float IslandAttackButton::DefenceStrength(const IslandCapturable& island, const ShipParams& ship) {
    std::vector<int32_t> skills;
    if (ActionGameSpawnDefenders* s = island.GetDefendersSpawner())
        if (GameObject* towers = s->towersHolder.get())
            skills.insert(skills.end(), towers->transform().childCount(), island.towersSkill);
    skills.insert(skills.end(), static_cast<size_t>(std::max(0, island.shipsCount)), island.shipsSkill);
    if (island.IsLastOfItsFaction()) skills.push_back(ActionGameSpawnDefenders::kBossSkill);
    ShipParams typical;
    float sum = 0.0f;
    for (int32_t skill : skills) {
        // The list holds unscaled skills; using the same scaling as SpawnDefenders keeps the
        // estimate in step with the chosen difficulty.
        ShipDefendersParams::ApplyTypicalDefenderSkill(typical, Difficulty::DefenceSkill(skill));
        const float mine = Hit(ship, typical), theirs = Hit(typical, ship);
        sum += mine > 0.0f ? theirs / mine : 99.0f;
    }
    return sum;
}

void IslandAttackButton::Refresh() {
    IslandCapturable* i = island.get();
    if (!i) return;
    const int n = IslandCapturable::GetStarsCount(i->shipsSkill);   // as the world map shows them
    for (size_t k = 0; k < stars.size(); ++k)
        if (GameObject* s = stars[k].get()) s->SetActive(static_cast<int>(k) < n);
    Text* t = strength.get();
    GameObject* player = SceneInfo::player();
    ShipParams* ship = player ? player->GetComponent<ShipParams>() : nullptr;
    if (!t || !ship) return;
    // The figure goes where the text has "{0}" (a translation without it shows the figure alone).
    const std::string figure = fmt::format("{0:.1f}", DefenceStrength(*i, *ship));
    std::string text = Texts::Get("attack_strength");
    const size_t at = text.find("{0}");
    text = at == std::string::npos ? figure : text.replace(at, 3, figure);
    // The widget's own text is compared too, so a change made to it elsewhere is overwritten.
    if (text != shown_ || t->text != text) {
        shown_ = text;
        t->text = text;
    }
}

void IslandAttackButton::OnEnable() {
    follow.Measure(button.get());
    enterToken_ = SceneInfo::onAttackZoneEnter().Subscribe([this](IslandCapturable* i) {
        // Set first, because Refresh returns at once without an island.
        island = i;
        if (GameObject* b = button.get()) b->SetActive(true);
        Refresh();
    });
    exitToken_ = SceneInfo::onAttackZoneExit().Subscribe([this](IslandCapturable*) {
        island = nullptr;
        if (GameObject* b = button.get()) b->SetActive(false);
    });
}

void IslandAttackButton::OnDisable() {
    SceneInfo::onAttackZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onAttackZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
}

void IslandAttackButton::ShowAttackInterface() {
    IslandCapturable* i = island.get();
    if (!i) return;
    IslandBattleSettings::SetIslandId(i->id);
    // The skill is stored unscaled, since SpawnDefenders applies the difficulty itself; scaling
    // here would count it twice.
    IslandBattleSettings::SetDefendersSkill(i->shipsSkill);
    // Everything held is written before the sea goes; the curtain hides the change of scene.
    SceneInfo::StoreVariables();
    TransitionEffect::ShowEffect([] { SceneManager::LoadScene("island_01"); });
}

void IslandAttackButton::LateUpdate() {
    GameObject* b = button.get();
    IslandCapturable* i = island.get();
    if (!i || !b) return;   // nothing to follow: the limits are measured when there is
    Refresh();              // an upgrade, the language or the difficulty may have changed
    follow.Measure(b);
    const std::optional<Vector2> at = ScreenAnchorFollow::LocalPoint(*b, i->GetParkButtonPosition());
    if (!at) return;   // off screen: stay put
    Vector2 local = follow.SafePosition(*at);
    // Rounded to whole units, halves going to the even one: 2.5 becomes 2 and 3.5 becomes 4.
    local.x = Mathf::RoundHalfEven(local.x);
    local.y = Mathf::RoundHalfEven(local.y);
    b->transform().SetLocalPosition(Vector3(local.x, local.y, 0.0f));
}

}  // namespace gw
