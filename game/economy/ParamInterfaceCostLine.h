#pragma once
// ParamInterfaceCostLine: one line of a price: an icon (gold or a cargo kind) and an amount.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class Image;
class Text;

class ParamInterfaceCostLine : public Component {
public:
    Ref<Image> icon;
    Ref<Text> amount;
    int32_t shownAmount = 0;     // what the line shows, for scripts and tests
    std::string shownIcon;

    void Init(const std::string& iconName, int32_t count);   // show the icon and the amount as a plain number
};

}  // namespace gw
