#pragma once
// InventoryResourcesList: the HUD's cargo display: a row per cargo kind (after rows that stand
// in the panel already). Any change of a count or of gold shows every row for a few seconds;
// other panels may hold the display visible (ForceShow) and let it go again (ForceHide).
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class InventoryResourcesListItem;
class Template;

class InventoryResourcesList : public Component {
public:
    // --- editor fields ---
    const Template* itemTemplate = nullptr;                         // root carries an InventoryResourcesListItem
    Ref<GameObject> itemsHolder;                                    // where new rows go; null: this object
    std::vector<CargoResource*> resources;                          // kinds that get a row, in order
    std::vector<Ref<InventoryResourcesListItem>> predefinedResources;   // rows standing in the panel
    Action onGoldChanged;

    std::vector<Ref<InventoryResourcesListItem>> items;             // predefined rows first

    void ForceShow();
    void ForceHide();
    void InitList();                                                // once, on the first frame

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnChanged();
    EventToken goldToken_ = 0;
    bool inited_ = false;
};

}  // namespace gw
