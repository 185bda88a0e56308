#pragma once
// ParamBaseEditor: an editor of one stored choice (a flag colour, the emblem, the sails
// colour). It shows a catalogue as a strip of tiles, stores the selected item index at once,
// marks the last owned choice and offers its buy block for a tile that is not owned yet.
// Choosing a locked tile previews it; leaving the editor without buying puts the last owned
// choice back. The strip scrolls (on real time) so the selected tile is in view.
//
// Editors of one item kind (colours, pictures) share onItemBuyed: buying in one redraws the
// others that show the same catalogue.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/ItemsFactory.h"
#include "game/customisation/OwnedChoices.h"
#include "game/customisation/ParamBaseItem.h"
#include "game/economy/ParamBuyBlock.h"

namespace gw {

template <typename T>
class ParamBaseEditor : public Component {
public:
    using Item = ParamBaseItem<T>;
    using Details = typename ItemsFactory<T>::ItemDetails;

    // Tile geometry of the strip: 64 units a tile, 4 between tiles.
    static constexpr float kTileWidth = 64.0f;
    static constexpr float kTileSpacing = 4.0f;

    // --- editor fields ---
    int paramType = 0;                          // the stored setting (PlayerSettings::ParamType)
    const ItemsFactory<T>* itemsFactory = nullptr;   // run asset; null: an empty strip
    const Template* itemTemplate = nullptr;     // a tile; its root carries an Item
    Ref<GameObject> itemsHolder;                // the strip, moved sideways to scroll
    int32_t costFreeLimit = -1;                 // without a buy block, items cheaper than this count as owned
    float itemsHolderWidth = 366.0f;            // the strip's visible width
    float holderMoveSpeed = 700.0f;             // scroll speed, units per second
    Ref<ParamBuyBlock> buyBlock;                // sells the previewed item; may be null

    // --- state ---
    PlayerDataValueInt* storage = nullptr;      // resolved from paramType when created
    std::vector<Ref<Item>> items;               // in catalogue order
    int32_t lastBuyedItem = 0;                  // the last owned item index chosen
    bool instantScroll = true;                  // the next scroll jumps

    // Raised with (catalogue id, item index) by every editor of this item kind after a purchase.
    static Event<const std::string&, int32_t>& onItemBuyed() { return RunState<BuyEvent>().event; }

    void Awake() override {
        storage = PlayerSettings::GetStorageIntByType(paramType);
        lastBuyedItem = OwnedChoice();
    }

    void OnEnable() override {
        lastBuyedItem = OwnedChoice();
        RefreshList();
        if (storage) storageToken_ = storage->onChanged.Subscribe([this] { RefreshListItems(); });
        buyToken_ = onItemBuyed().Subscribe([this](const std::string& id, int32_t i) { OnItemBuyedElsewhere(id, i); });
    }

    void OnDisable() override {
        // A preview that was not bought goes back to the last owned choice.
        if (storage && itemsFactory && !itemsFactory->IsItemBuyed(storage->value())) storage->SetValue(lastBuyedItem);
        if (storage) storage->onChanged.Unsubscribe(storageToken_);
        onItemBuyed().Unsubscribe(buyToken_);
        storageToken_ = buyToken_ = 0;
        instantScroll = true;
    }

    ~ParamBaseEditor() override {
        if (storage && storageToken_) storage->onChanged.Unsubscribe(storageToken_);
        if (buyToken_) onItemBuyed().Unsubscribe(buyToken_);
    }

    // Ownership as this editor sees it: with a buy block the catalogue's word; without one
    // items cheaper than costFreeLimit count as owned too.
    bool IsItemBuyed(int32_t index) const {
        if (!itemsFactory) return false;
        if (buyBlock) return itemsFactory->IsItemBuyed(index);
        return itemsFactory->GetItemByIndex(index).cost < costFreeLimit || itemsFactory->IsItemBuyed(index);
    }
    bool IsItemActive(int32_t index) const { return index == lastBuyedItem; }

    // The centre of the tile at a position of the strip.
    virtual float GetItemOffset(int position) const {
        const float v = static_cast<float>(position);
        return v * kTileWidth + v * kTileSpacing + kTileWidth * 0.5f;
    }

    // Rebuilds the strip's tiles for the catalogue and selects the stored item.
    void RefreshList() {
        for (const Ref<Item>& t : items)
            if (Item* tile = t.get()) DestroyImmediate(&tile->gameObject());
        items.clear();
        if (!itemsFactory || !storage) return;
        const int32_t stored = storage->value();
        bool found = false;
        Ref<ParamBaseEditor> self(this);
        Transform* holder = itemsHolder ? &itemsHolder->transform() : &transform();
        const auto& all = itemsFactory->GetAllItems();
        for (size_t pos = 0; pos < all.size(); ++pos) {
            const Details& d = all[pos];
            found = found || d.index == stored;
            GameObject* go = itemTemplate ? Instantiate(*itemTemplate, holder) : nullptr;
            Item* tile = go ? go->GetComponent<Item>() : nullptr;
            if (!tile) continue;
            go->name = "Item" + std::to_string(d.index);
            if (auto* rt = go->GetComponent<RectTransform>()) {
                rt->EnsureLayout();   // takes in where Instantiate put it, before the strip's place is set
                rt->anchorMin = rt->anchorMax = {0.0f, 0.5f};
                rt->pivot = {0.5f, 0.5f};
                rt->anchoredPosition = {GetItemOffset(static_cast<int>(pos)), 0.0f};
            }
            tile->Init(
                d, [self](int32_t i) { return self && self->IsItemBuyed(i); },
                [self](int32_t i) { return self && self->IsItemActive(i); }, d.index == stored);
            // Without a buy block a locked tile does nothing when pressed.
            if (buyBlock || IsItemBuyed(d.index) || d.cost < costFreeLimit)
                tile->onClick.Subscribe([self](int32_t i) {
                    if (self) self->OnItemSelected(i);
                });
            items.emplace_back(tile);
        }
        if (all.empty()) return;
        OnItemSelected(found ? stored : all.front().index);
        // A stored value that matched no item was replaced by the first: its tile is the chosen one.
        // (The editor listens to the stored value only once the list is built, so it redraws here.)
        if (!found) RefreshListItems();
    }

    // Stores the choice (a locked item is previewed), shows or hides the buy block and
    // scrolls to the item's tile.
    void OnItemSelected(int32_t index) {
        if (!storage || !itemsFactory) return;
        if (IsItemBuyed(index)) lastBuyedItem = index;
        if (itemsFactory->IsItemBuyed(index)) OwnedChoices::Remember(*storage, index);   // for a run that ends mid-preview
        storage->SetValue(index);
        if (ParamBuyBlock* block = buyBlock.get()) {
            if (IsItemBuyed(index)) {
                block->HideBlock();
            } else {
                Ref<ParamBaseEditor> self(this);
                block->ShowBlock(itemsFactory->GetItemByIndex(index).cost, index, [self](int32_t i) {
                    if (self) self->BuyItem(i);
                });
            }
        }
        int position = 0;
        const auto& all = itemsFactory->GetAllItems();
        for (size_t p = 0; p < all.size(); ++p)
            if (all[p].index == index) {
                position = static_cast<int>(p);
                break;
            }
        StopRoutine(scroll_);
        if (isActiveAndEnabled()) scroll_ = StartRoutine(ScrollTo(position));
    }

    // The buy block took the gold: the item is owned from now on.
    void BuyItem(int32_t index) {
        if (!itemsFactory) return;
        itemsFactory->SetItemBuyed(index);
        OnItemSelected(index);
        onItemBuyed().Raise(itemsFactory->GetId(), index);
    }

    // Unlocks the stored item without payment (a reward bound in the content).
    void BuySelectedItem() {
        if (storage && itemsFactory && !itemsFactory->IsItemBuyed(storage->value()))
            itemsFactory->SetItemBuyed(storage->value());
    }

    void RefreshListItems() {
        if (!storage) return;
        const int32_t stored = storage->value();
        for (const Ref<Item>& t : items)
            if (Item* tile = t.get()) tile->SetSelectedByIndex(stored);
    }

    float stripX() const {                      // where the strip is now
        RectTransform* rt = itemsHolder ? itemsHolder->GetComponent<RectTransform>() : nullptr;
        return rt ? rt->anchoredPosition.x : 0.0f;
    }

private:
    struct BuyEvent {
        Event<const std::string&, int32_t> event;
    };

    // The stored choice when it is owned, else the last owned one remembered, else the first
    // owned item: a preview left stored by a run that ended without closing the editor is
    // never taken for an owned choice.
    int32_t OwnedChoice() const {
        if (!storage) return 0;
        if (!itemsFactory) return storage->value();
        return OwnedChoices::OwnedOr(*itemsFactory, *storage, [this](int32_t i) { return IsItemBuyed(i); });
    }

    void OnItemBuyedElsewhere(const std::string& id, int32_t index) {
        if (!itemsFactory || id != itemsFactory->GetId()) return;
        if (storage && index == storage->value()) OnItemSelected(index);
        else RefreshListItems();
    }

    // The width the tiles span, from the first tile's left edge to the last one's right edge.
    float TilesWidth() const {
        float lo = 0.0f, hi = 0.0f;
        bool any = false;
        for (const Ref<Item>& t : items) {
            const Item* tile = t.get();
            RectTransform* rt = tile ? tile->template GetComponent<RectTransform>() : nullptr;
            if (!rt) continue;
            const float left = rt->anchoredPosition.x - rt->pivot.x * rt->sizeDelta.x;
            const float right = left + rt->sizeDelta.x;
            lo = any ? std::min(lo, left) : left;
            hi = any ? std::max(hi, right) : right;
            any = true;
        }
        return any ? hi - lo : 0.0f;
    }

    Routine ScrollTo(int position) {
        co_await Wait::EndOfFrame();
        RectTransform* rt = itemsHolder ? itemsHolder->GetComponent<RectTransform>() : nullptr;
        if (!rt) co_return;
        // A strip narrower than its view does not scroll.
        const float room = TilesWidth() - itemsHolderWidth;
        const float target = -std::max(0.0f, std::min(GetItemOffset(position) - itemsHolderWidth * 0.5f, room));
        if (instantScroll) {
            rt->anchoredPosition.x = target;
            instantScroll = false;
        }
        while (true) {
            co_await Wait::Frame();
            rt = itemsHolder ? itemsHolder->GetComponent<RectTransform>() : nullptr;
            if (!rt) co_return;
            const float x = rt->anchoredPosition.x;
            const float step = holderMoveSpeed * Time::unscaledDeltaTime();
            rt->anchoredPosition.x = std::fabs(target - x) <= step ? target : x + (target > x ? step : -step);
            if (std::fabs(rt->anchoredPosition.x - target) < 0.1f) {
                rt->anchoredPosition.x = target;
                co_return;
            }
        }
    }

    EventToken storageToken_ = 0, buyToken_ = 0;
    RoutineHandle scroll_;
};

// The editor of a colour catalogue, and of a picture catalogue.
class ParamColorsEditor : public ParamBaseEditor<Color> {};
class ParamIconsEditor : public ParamBaseEditor<std::string> {};

}  // namespace gw
