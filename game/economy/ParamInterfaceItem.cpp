/*
 * Runs one upgrade row: it reads a stored step, shows progress within the current level and the
 * price of the next step, and buys that step on a press. OnEnable resolves the stored values,
 * subscribes to them and draws the row; from then on a change of the own or the parent value
 * redraws it through RefreshState, which ends by rebuilding the price lines. Upgrade pays through
 * Purchase and writes the step inside it, leaving the redraw to that subscription. A child
 * parameter waits while its parent's level is lower.
 */
#include "game/economy/ParamInterfaceItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MyCustomAnalytics.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/Purchase.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/localisation/LocalizedText.h"
#include "game/ship/ShipParams.h"
#include "game/ship/UpgradesCost.h"

namespace gw {

// These short ids become part of the analytics event names built in Upgrade; types not listed
// share "none".
const char* ParamInterfaceItem::GetLogTypeId(int type) {
    switch (type) {
        case PlayerSettings::PT_SHIP_HULL: return "hull";
        case PlayerSettings::PT_SHIP_SAILS: return "sail";
        case PlayerSettings::PT_SHIP_CONTROLS: return "ctrl";
        case PlayerSettings::PT_SHIP_CANNONS: return "cnns";
        case PlayerSettings::PT_SHIP_FISHING: return "fish";
        default: return "none";
    }
}

void ParamInterfaceItem::Awake() {
    // The handler stays on the button for good, so it checks through a Ref that this row still
    // exists.
    Ref<ParamInterfaceItem> self(this);
    if (Button* b = btnUpgrade.get())
        b->onClick.Subscribe([self] {
            if (self) self->Upgrade();
        });
}

// The parent stays null unless isChildParam is set, which switches off the parent limit in the
// other methods.
void ParamInterfaceItem::Resolve() {
    paramStorage = PlayerSettings::GetStorageIntByType(paramType);
    parentParamStorage = isChildParam ? PlayerSettings::GetStorageIntByType(parentParamType) : nullptr;
}

void ParamInterfaceItem::OnEnable() {
    Resolve();
    if (paramStorage) {
        // Remembered apart from paramStorage, because a later Resolve may point that elsewhere
        // while the token still belongs to this value.
        subscribedParam_ = paramStorage;
        paramToken_ = paramStorage->onChanged.Subscribe([this] { RefreshState(); });
    }
    if (parentParamStorage) {
        subscribedParent_ = parentParamStorage;
        parentToken_ = parentParamStorage->onChanged.Subscribe([this] { RefreshState(); });
    }
    RefreshState();
}

void ParamInterfaceItem::OnDisable() {
    if (subscribedParam_) subscribedParam_->onChanged.Unsubscribe(paramToken_);
    if (subscribedParent_) subscribedParent_->onChanged.Unsubscribe(parentToken_);
    subscribedParam_ = subscribedParent_ = nullptr;
    paramToken_ = parentToken_ = 0;
}

int32_t ParamInterfaceItem::Steps() const { return paramStorage ? paramStorage->value() : 0; }
// Without a cost table the length is 0, so the row shows as topped out and cannot be bought.
int32_t ParamInterfaceItem::Length() const { return paramCost ? UpgradesCost::GetUpgradesLength() : 0; }

bool ParamInterfaceItem::IsUpgradable() {
    Resolve();
    const int32_t s = Steps();
    // Levels are compared, not steps: a child may be some steps ahead of its parent as long as
    // both convert to the same level.
    if (isChildParam && parentParamStorage &&
        ShipParams::ConvertParamToLevel(parentParamStorage->value()) < ShipParams::ConvertParamToLevel(s))
        return false;
    return paramStorage && s < Length();
}

void ParamInterfaceItem::RefreshState() {
    const int32_t s = Steps(), L = Length();
    const int32_t a = ShipParams::ConvertParamToLevel(s);
    const bool childBehind =
        isChildParam && parentParamStorage && ShipParams::ConvertParamToLevel(parentParamStorage->value()) < a;
    if (Button* b = btnUpgrade.get()) b->interactable = paramStorage && s < L && !childBehind;
    if (s >= L || childBehind) {
        if (Image* i = progressBar.get()) i->fillAmount = 1.0f;
        if (Image* i = progressBarNextLvl.get()) i->fillAmount = 1.0f;
        if (GameObject* m = stateParamMax.get()) m->SetActive(true);
        // At the top step the top text wins, even if the parent is behind as well.
        if (Text* t = stateParamMaxText.get()) LocalizedText::Set(t, s >= L ? topTextKey : waitTextKey);
    } else {
        // Five steps fill the bar: step 7 gives 2, so the bar stands at 0.4 and the preview of the
        // next step at 0.6.
        const int32_t within = s % 5;
        if (Image* i = progressBar.get()) i->fillAmount = std::clamp(static_cast<float>(within) / 5.0f, 0.0f, 1.0f);
        if (Image* i = progressBarNextLvl.get())
            i->fillAmount = std::clamp(static_cast<float>(within + 1) / 5.0f, 0.0f, 1.0f);
        if (Text* t = progressValue.get()) t->text = fmt::format("{0}", a + 1);
        if (GameObject* m = stateParamMax.get()) m->SetActive(false);
    }
    RefreshCost();
}

void ParamInterfaceItem::RefreshCost() {
    for (auto& line : costItems) {
        if (!line) continue;
        GameObject* go = &line->gameObject();
        go->SetActive(false);   // out of the layout now; gone at the end of the frame
        Destroy(go);
    }
    costItems.clear();
    const int32_t s = Steps();
    // The old lines are gone by now, so a topped-out row shows no price. A child waiting for its
    // parent still shows one.
    if (!paramCost || s >= Length()) return;
    UpgradeLevelCost cost = paramCost->GetUpgradeCost(s);
    if (cost.goldAmount > 0) AddCostItem(goldIcon, cost.goldAmount);
    for (const ResourceValue& r : cost.resourcesList) AddCostItem(r.resource ? r.resource->icon : goldIcon, r.count);
}

void ParamInterfaceItem::AddCostItem(const std::string& icon, int32_t amount) {
    if (!costLineTemplate) return;
    GameObject* holder = costHolder ? costHolder.get() : &gameObject();
    GameObject* go = Instantiate(*costLineTemplate, &holder->transform());
    if (auto* line = go ? go->GetComponent<ParamInterfaceCostLine>() : nullptr) {
        line->Init(icon, amount);
        costItems.emplace_back(line);
    }
}

void ParamInterfaceItem::Upgrade() {
    Resolve();
    if (!paramStorage || !paramCost) return;
    const int32_t s = Steps();
    if (s >= Length()) return;
    // The parent limit is checked here too, not only by the button, so no press can let a
    // child run ahead of the hull.
    if (!IsUpgradable()) return;
    const UpgradeLevelCost cost = paramCost->GetUpgradeCost(s);
    PlayerDataValueInt* step = paramStorage;
    // The step and its target are captured by value, so what is written matches the price computed
    // above. If the purchase fails, nothing is logged.
    if (!Purchase{.gold = cost.goldAmount, .cargo = cost.resourcesList, .goods = [step, s] { step->SetValue(s + 1); }}.Make())
        return;
    const int32_t before = ShipParams::ConvertParamToLevel(s);
    const int32_t after = ShipParams::ConvertParamToLevel(s + 1);
    // Only a step that changes the level is logged: a hull reaching level 3 sends
    // "upgrade_hull_3", the steps between send nothing.
    if (after != before) {
        const std::string event = fmt::format("upgrade_{0}_{1}", GetLogTypeId(paramType), after);
        MyCustomAnalytics::LogEvent(event);
        Log::Info("{0}", event);
    }
}

}  // namespace gw
