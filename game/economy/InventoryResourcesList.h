#pragma once
// InventoryResourcesList: the HUD's cargo display: a row per cargo kind (after rows that stand
// in the panel already). Any change of a count or of gold shows every row for a few seconds;
// other panels may hold the display visible (ForceShow) and let it go again (ForceHide).
//
// With hideEmptyKinds the rows of kinds the player has none of are left out (the HUD says
// "hold empty" instead of listing nine zeros): a kind's row is there while it holds some, and
// for the length of a showing after its count changed or it fell short, so selling the last
// cask or lacking timber for an upgrade still shows that row. With rowsPerColumn the list
// places its rows itself, top down in columns of that many, so a full hold stays short enough
// for a wide screen's low canvas.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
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
    bool hideEmptyKinds = false;                                    // leave out the rows of kinds not held
    int rowsPerColumn = 0;                                          // > 0: place the rows in columns of this many
    Vector2 cell{136.0f, 34.0f};                                    // a row's room when placed in columns

    std::vector<Ref<InventoryResourcesListItem>> items;             // predefined rows first

    void ForceShow();
    void ForceHide();
    void InitList();                                                // once, on the first frame

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // A showing (fade in, shown, fade out) and a little more, so the row has faded before it leaves.
    static constexpr float kChangedRowSeconds = 1.0f + 5.0f + 2.0f + 0.5f;

private:
    void OnChanged();
    void ApplyVisibility();                                         // which rows are there, and where
    EventToken goldToken_ = 0, shortToken_ = 0;
    bool inited_ = false;
    struct Watched {
        int32_t count = 0;                                          // the count at the last look
        double shownUntil = 0.0;                                    // real time: the row stays till then
    };
    std::vector<Watched> watched_;                                  // one per item
};

}  // namespace gw
