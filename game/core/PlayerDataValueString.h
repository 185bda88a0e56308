#pragma once
// A stored string bound to one key, with a default.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace gw {

class PlayerDataValueString {
public:
    PlayerDataValueString(std::string storageName, std::string defaultValue, std::function<void()> fn = {});
    const std::string& value();                      // cached value, loaded on first read
    void SetValue(const std::string& v);
    PlayerDataValueString& operator=(const std::string& v) {
        SetValue(v);
        return *this;
    }
    operator std::string() { return value(); }

    Event<> onChanged;
    std::string cached;
    bool isInited = false;
    std::string paramName;
    std::string defaultValue;
};

}  // namespace gw
