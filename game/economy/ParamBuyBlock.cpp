#include "game/economy/ParamBuyBlock.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Purchase.h"
#include "game/core/SceneInfo.h"

namespace gw {

void ParamBuyBlock::ShowBlock(int32_t price, int32_t index, std::function<void(int32_t)> callback) {
    if (Text* t = costText.get()) t->text = fmt::format("{0}", price);
    cost = price;
    onBuySuccessed = std::move(callback);
    if (Button* b = btnBuy.get()) {
        b->onClick.Clear();   // one handler: the item shown now
        Ref<ParamBuyBlock> self(this);
        b->onClick.Subscribe([self, index] {
            if (self) self->OnBuyClicked(index);
        });
    }
    gameObject().SetActive(true);
}

void ParamBuyBlock::HideBlock() { gameObject().SetActive(false); }

void ParamBuyBlock::OnBuyClicked(int32_t index) {
    // The gold and the ownership (with the choice it makes) land in one write. A shortage
    // is announced like every other one, so the gold display and the shortage sound answer
    // the press instead of a silent button.
    const std::function<void(int32_t)> bought = onBuySuccessed;
    if (!Purchase{.gold = cost, .goods = [&] {
                      if (bought) bought(index);
                  }}.Make())
        SceneInfo::ShowNotEnoughResources(true);
}

}  // namespace gw
