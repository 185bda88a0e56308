#pragma once
// ParamInterfaceItem: one row of the ship screen: a ship parameter's level, a bar of the
// steps bought within the level, the price of the next step and the upgrade button. One
// press buys one step from the parameter's cost table. A child row (every parameter but
// the hull) may not run ahead of its parent: it can take the first step of the parent's
// next level and then waits, shown as at its top, until the parent catches up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/PlayerSettings.h"

namespace gw {

class Button;
class Image;
class ParamInterfaceCostLine;
class PlayerDataValueInt;
class Template;
class Text;
class UpgradesCost;

class ParamInterfaceItem : public Component {
public:
    // --- editor fields ---
    int paramType = PlayerSettings::PT_SHIP_HULL;
    bool isChildParam = false;
    int parentParamType = PlayerSettings::PT_SHIP_HULL;
    const UpgradesCost* paramCost = nullptr;         // run asset, may be null (nothing on sale)
    Ref<GameObject> stateParamMax;                   // shown when no further step can be bought
    Ref<Text> stateParamMaxText;                     // says why, may be null: at the top, or waiting for the parent
    std::string topTextKey = "ship_max", waitTextKey = "ship_wait_hull";
    std::string goldIcon = "icon_gold";
    const Template* costLineTemplate = nullptr;      // root carries a ParamInterfaceCostLine
    Ref<GameObject> costHolder;
    Ref<Image> progressBar, progressBarNextLvl;
    Ref<Button> btnUpgrade;                          // its press calls Upgrade
    Ref<Text> progressValue;                         // the level shown (level + 1)

    // --- state ---
    PlayerDataValueInt* paramStorage = nullptr;      // resolved when active
    PlayerDataValueInt* parentParamStorage = nullptr;
    std::vector<Ref<ParamInterfaceCostLine>> costItems;

    void RefreshState();                             // redraw the row
    void Upgrade();                                  // buy one step
    bool IsUpgradable();                             // a step could be bought now, cost aside
    void RefreshCost();
    void AddCostItem(const std::string& icon, int32_t amount);
    static const char* GetLogTypeId(int type);       // "hull", "sail", "ctrl", "cnns", "fish" or "none"

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();
    int32_t Steps() const;
    int32_t Length() const;
    EventToken paramToken_ = 0, parentToken_ = 0;
    PlayerDataValueInt* subscribedParam_ = nullptr;
    PlayerDataValueInt* subscribedParent_ = nullptr;
};

}  // namespace gw
