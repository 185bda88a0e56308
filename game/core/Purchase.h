#pragma once
// Purchase: one purchase or one reward, written to the store as one transaction.
// The price (gold and cargo), what is received (gold and cargo) and every other key the
// deal changes (an island's stock, a parameter step, an escort's hull, a look's ownership,
// a ground's refill, a spent spin, a reward's bookkeeping) land together, so a crash
// keeps the store as it was or the whole deal: never gold paid without the goods, never
// goods without the gold. Every window that sells or pays out goes through Make.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/economy/CargoResource.h"

namespace gw {

struct Purchase {
    int32_t gold = 0;                      // gold paid (0 or more)
    std::vector<ResourceValue> cargo;      // cargo paid
    std::vector<ResourceValue> receive;    // received: gold (no kind) and cargo; gold stops at the top
    std::function<void()> goods;           // the deal's other writes, made inside the same transaction

    bool CanPay() const;                   // the gold and every cargo price are at hand
    // Pays, receives and runs goods in one store transaction and returns true. When the
    // price is not at hand nothing is written, each shortage is announced (gold first)
    // and it returns false. A reward is a Purchase with no price.
    bool Make() const;
};

}  // namespace gw
