#include "game/economy/InventoryResourcesList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/PlayersResources.h"
#include "game/economy/InventoryResourcesListItem.h"

namespace gw {

void InventoryResourcesList::OnEnable() {
    goldToken_ = PlayersResources::gold().onChanged.Subscribe([this] {
        onGoldChanged.Raise();
        OnChanged();
    });
}

void InventoryResourcesList::OnDisable() {
    PlayersResources::gold().onChanged.Unsubscribe(goldToken_);
    goldToken_ = 0;
}

void InventoryResourcesList::Start() { InitList(); }

void InventoryResourcesList::InitList() {
    if (inited_) return;
    inited_ = true;
    items = predefinedResources;
    GameObject* holder = itemsHolder ? itemsHolder.get() : &gameObject();
    Ref<InventoryResourcesList> self(this);
    if (itemTemplate)
        for (CargoResource* kind : resources) {
            GameObject* go = Instantiate(*itemTemplate, &holder->transform());
            auto* row = go ? go->GetComponent<InventoryResourcesListItem>() : nullptr;
            if (!row) continue;
            row->Init(kind, [self] {
                if (self) self->OnChanged();
            });
            items.emplace_back(row);
        }
    ForceHide();
}

void InventoryResourcesList::OnChanged() {
    for (auto& row : items)
        if (row) row->Show();
}

void InventoryResourcesList::ForceShow() {
    for (auto& row : items)
        if (row) row->ForceShow();
}

void InventoryResourcesList::ForceHide() {
    for (auto& row : items)
        if (row) row->ForceHide();
}

}  // namespace gw
