/*
 * Builds the cargo rows once, then decides on each change which rows are active and where they
 * stand. Row changes and gold changes both lead to OnChanged, which applies visibility and then
 * shows the rows; a shortage only brings its row back. Update takes out rows whose extra time has
 * run out. watched_ runs parallel to items, index by index, and is filled by InitList.
 */
#include "game/economy/InventoryResourcesList.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoResource.h"
#include "game/core/PlayersResources.h"
#include "game/economy/InventoryResourcesListItem.h"

namespace gw {

void InventoryResourcesList::OnEnable() {
    goldToken_ = PlayersResources::gold().onChanged.Subscribe([this] {
        onGoldChanged.Raise();
        OnChanged();
    });
    // Subscribed before the rows (they subscribe when made), so a short kind's row is back
    // in the list before it blinks.
    shortToken_ = SceneInfo::onResourceNotEnough().Subscribe([this](CargoResource* kind) {
        // With hideEmptyKinds off no row is ever left out, so there is nothing to bring back.
        if (!kind || !hideEmptyKinds) return;
        for (size_t i = 0; i < items.size() && i < watched_.size(); ++i)
            if (items[i] && items[i]->resource == kind) watched_[i].shownUntil = Time::realtimeSinceStartupD() + kChangedRowSeconds;
        ApplyVisibility();
    });
}

void InventoryResourcesList::OnDisable() {
    PlayersResources::gold().onChanged.Unsubscribe(goldToken_);
    SceneInfo::onResourceNotEnough().Unsubscribe(shortToken_);
    goldToken_ = shortToken_ = 0;
}

void InventoryResourcesList::Start() { InitList(); }

void InventoryResourcesList::InitList() {
    if (inited_) return;
    inited_ = true;
    items = predefinedResources;
    GameObject* holder = itemsHolder ? itemsHolder.get() : &gameObject();
    // The callback holds a Ref and tests it, so a row's call does nothing once the list is gone.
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
    // The starting counts are recorded before the first ApplyVisibility; otherwise a kind already
    // held would look as if it had just changed from 0.
    watched_.assign(items.size(), Watched{});
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->resource) watched_[i].count = items[i]->resource->SummCount();
    ApplyVisibility();
    ForceHide();
}

void InventoryResourcesList::OnChanged() {
    // Visibility comes first, so a row that returns to the list is active before Show is called on
    // it.
    ApplyVisibility();
    for (auto& row : items)
        if (row) row->Show();
}

void InventoryResourcesList::Update() {
    // A row kept for its showing after its kind ran out leaves when the showing is over.
    if (!hideEmptyKinds) return;
    const double now = Time::realtimeSinceStartupD();
    for (size_t i = 0; i < items.size() && i < watched_.size(); ++i) {
        InventoryResourcesListItem* row = items[i].get();
        if (row && row->resource && row->gameObject().activeSelf() && watched_[i].count <= 0 && now >= watched_[i].shownUntil) {
            // One call settles all rows, so the scan can stop at the first expired one.
            ApplyVisibility();
            return;
        }
    }
}

void InventoryResourcesList::ApplyVisibility() {
    const double now = Time::realtimeSinceStartupD();
    int placed = 0;
    for (size_t i = 0; i < items.size() && i < watched_.size(); ++i) {
        InventoryResourcesListItem* row = items[i].get();
        if (!row) continue;
        bool shown = true;
        if (row->resource && hideEmptyKinds) {
            const int32_t n = row->resource->SummCount();
            // If a count falls from 3 to 0 at second 100, the row stays until 108.5, and the first
            // Update from then on removes it.
            if (n != watched_[i].count) watched_[i].shownUntil = now + kChangedRowSeconds;   // just changed
            watched_[i].count = n;
            shown = n > 0 || now < watched_[i].shownUntil;
        }
        if (row->gameObject().activeSelf() != shown) row->gameObject().SetActive(shown);
        // A hidden row doesn't advance placed, so the rows after it close the gap.
        if (!shown || rowsPerColumn <= 0) continue;
        if (auto* rt = row->GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 1.0f};
            // Whole-number division gives the column and the remainder the row: with 4 rows per
            // column, placed 5 lands in column 1, row 1, at (136, -34) for the default cell. Y is
            // negative because the anchor is the top left corner.
            rt->anchoredPosition = {static_cast<float>(placed / rowsPerColumn) * cell.x,
                                    -static_cast<float>(placed % rowsPerColumn) * cell.y};
        }
        ++placed;
    }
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
