#pragma once
// ShopInterface: an island market's panel: one row per kind of the island's goods list,
// rebuilt with fresh stock counters every time the panel becomes active. A trade in any
// row refreshes every row (gold changed, so every buy button may change).
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/CargoResourceCounter.h"

namespace gw {

class ShopListItem;
class Template;

class ShopInterface : public Component {
public:
    using CounterMaker = std::function<std::unique_ptr<CargoResourceCounter>(const ResourceInfo&)>;

    // --- editor fields ---
    const CargoResourceList* resourcesList = nullptr;   // goods shown, may be null
    const Template* itemTemplate = nullptr;             // root carries a ShopListItem
    Ref<GameObject> itemsHolder;                        // where rows go
    CounterMaker fnItemsCount;                          // the stock counter of a row; null: constant stock

    std::vector<Ref<ShopListItem>> items;               // current rows, in goods order

    void UpdateResourcesList(const CargoResourceList* list, CounterMaker maker);
    void RefreshList();                                  // rebuild every row
    ShopListItem* FindItem(const std::string& resourceId) const;   // the row of a kind, may be null

    void OnEnable() override;

private:
    void OnItemChanged();
};

}  // namespace gw
