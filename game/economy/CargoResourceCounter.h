#pragma once
// The stock that a market row shows and changes. The base form is constant.
#include <cstdint>

#include "game/economy/CargoResourceList.h"

namespace gw {

class CargoResourceCounter {
public:
    explicit CargoResourceCounter(ResourceInfo info) : resourceInfo(info) {}
    virtual ~CargoResourceCounter() = default;
    virtual int32_t Value() { return resourceInfo.defaultCount; }   // the stock
    virtual void SetValue(int32_t /*v*/) {}                         // ignored: the base stock never changes

    ResourceInfo resourceInfo;
};

}  // namespace gw
