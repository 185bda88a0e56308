/*
 * Builds one ShopListItem per goods entry and keeps the rows in step. UpdateResourcesList only
 * stores the list and the counter maker; rows change at the next RefreshList, which OnEnable
 * calls. Each row reports through onStateChanged, and OnItemChanged answers by refreshing them
 * all.
 */
#include "game/economy/ShopInterface.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/economy/ShopListItem.h"

namespace gw {

void ShopInterface::UpdateResourcesList(const CargoResourceList* list, CounterMaker maker) {
    resourcesList = list;
    fnItemsCount = std::move(maker);
}

void ShopInterface::OnEnable() { RefreshList(); }

void ShopInterface::RefreshList() {
    for (auto& row : items) {
        if (!row) continue;
        GameObject* go = &row->gameObject();
        go->SetActive(false);   // out of the layout and the event lists now; gone at the end of the frame
        Destroy(go);
    }
    items.clear();
    GameObject* holder = itemsHolder ? itemsHolder.get() : &gameObject();
    // Tested after the old rows are removed, so a panel without a list or template ends up empty
    // rather than stale.
    if (!resourcesList || !itemTemplate) return;
    for (const ResourceInfo& info : resourcesList->resources) {
        GameObject* go = Instantiate(*itemTemplate, &holder->transform());
        ShopListItem* row = go ? go->GetComponent<ShopListItem>() : nullptr;
        if (!row) continue;
        if (info.resource) go->name = info.resource->id;   // rows are found by their goods
        row->Init(info, fnItemsCount ? fnItemsCount(info) : std::make_unique<CargoResourceCounter>(info));
        // The handler holds a Ref, not a bare pointer, so a row that outlives the panel calls
        // nothing.
        Ref<ShopInterface> self(this);
        row->onStateChanged.Subscribe([self](CargoResource*) {
            if (self) self->OnItemChanged();
        });
        items.emplace_back(row);
    }
}

void ShopInterface::OnItemChanged() {
    for (auto& row : items)
        if (row) row->RefreshState();
}

ShopListItem* ShopInterface::FindItem(const std::string& resourceId) const {
    for (auto& row : items)
        if (row && row->resourceInfo.resource && row->resourceInfo.resource->id == resourceId) return row.get();
    return nullptr;
}

}  // namespace gw
