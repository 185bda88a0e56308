#pragma once
// ParamBuyBlock: a small gold price with a buy button, shown for an item that is not owned
// yet (the catalogues' editors use it). A press pays the price and calls back with the
// item's index; with too little gold it pays nothing and announces the shortage.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace gw {

class Button;
class Text;

class ParamBuyBlock : public Component {
public:
    Ref<Text> costText;
    Ref<Button> btnBuy;
    int32_t cost = 0;                                  // gold
    std::function<void(int32_t)> onBuySuccessed;      // the item index, after paying

    void ShowBlock(int32_t price, int32_t index, std::function<void(int32_t)> callback);
    void HideBlock();
    void OnBuyClicked(int32_t index);
};

}  // namespace gw
