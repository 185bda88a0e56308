#pragma once
// A stored boolean bound to one key: 1 is true, anything else (or absence) false.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace gw {

class PlayerDataValueBool {
public:
    explicit PlayerDataValueBool(std::string storageName, std::function<void()> fn = {});
    bool value();                                    // cached value, loaded on first read
    void SetValue(bool v);                           // stores 1 or 0
    PlayerDataValueBool& operator=(bool v) {
        SetValue(v);
        return *this;
    }
    operator bool() { return value(); }
    bool operator!() { return !value(); }

    Event<> onChanged;
    bool cached = false;
    bool isInited = false;
    std::string paramName;
};

}  // namespace gw
