#pragma once
// ItemsFactory: a catalogue of items (colours or pictures) by item index, each with a
// gold cost and an ownership flag stored per catalogue and item ("sh{id}_{index}").
//
// The catalogue is a data asset: its items are read only; the ownership lives in the
// player's store. Items with a cost of 0 or less are owned without any stored value.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/PlayerData.h"

namespace gw {

template <typename T>
class ItemsFactory {
public:
    struct ItemDetails {
        int32_t index = 0;   // the value stored in the player's settings
        T item{};
        int32_t cost = 0;    // gold; 0 or less means free
    };

    virtual ~ItemsFactory() = default;

    // --- authored fields ---
    std::string factoryId = "f_tst";        // part of the storage keys
    std::vector<ItemDetails> items;         // in display order

    const std::string& GetId() const { return factoryId; }                       // the catalogue's id
    const std::vector<ItemDetails>& GetAllItems() const { return items; }        // items in array order
    int GetItemsCount() const { return static_cast<int>(items.size()); }         // their number
    const ItemDetails& GetFirstItem() const { return items.empty() ? empty_ : items.front(); }

    // The first item with that item index, or the first item when none has it.
    const ItemDetails& GetItemByIndex(int32_t index) const {
        for (const ItemDetails& d : items)
            if (d.index == index) return d;
        return GetFirstItem();
    }
    // The item at a position clamped into the array.
    const ItemDetails& GetItemAt(int position) const {
        if (items.empty()) return empty_;
        return items[static_cast<size_t>(Mathf::Clamp(position, 0, GetItemsCount() - 1))];
    }
    // An item at a random position below max (max < 0: the whole catalogue).
    const ItemDetails& GetRandomItem(int max = -1) const {
        return GetItemAt(Random::Range(0, max < 0 ? GetItemsCount() : max));
    }
    bool ContainsKey(int32_t index) const {                                      // any item with that index
        for (const ItemDetails& d : items)
            if (d.index == index) return true;
        return false;
    }

    // Owned: free, or bought (a stored value of exactly 1).
    bool IsItemBuyed(int32_t index) const { return GetItemByIndex(index).cost <= 0 || GetItemCount(index) == 1; }
    void SetItemBuyed(int32_t index) const { PlayerData::SetInt(GetItemStorageString(index), 1); }
    int32_t GetItemCount(int32_t index) const { return PlayerData::GetInt(GetItemStorageString(index), 0); }
    void SetItemCount(int32_t index, int32_t value) const {
        std::string key = GetItemStorageString(index);
        Log::Info("F:Set cnt: {0}/{1}", key, value);
        PlayerData::SetInt(key, value);
    }
    std::string GetItemStorageString(int32_t index) const { return "sh" + factoryId + "_" + std::to_string(index); }

private:
    ItemDetails empty_{};   // answered by an empty catalogue (loaded catalogues are never empty)
};

// A catalogue of colours (sails, hulls, flag colours).
class ColorsFactory : public ItemsFactory<Color> {};

// A catalogue of pictures, each named by its sprite (flag emblems).
class IconsFactory : public ItemsFactory<std::string> {};

}  // namespace gw
