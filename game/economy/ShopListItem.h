#pragma once
// ShopListItem: one row of an island market: the kind's icon, its two prices, the island's
// stock and the buy and sell buttons, each press trading one unit against gold.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/economy/CargoResourceCounter.h"

namespace gw {

class AudioClip;
class Button;
class Image;
class Text;

class ShopListItem : public Component {
public:
    // --- editor fields ---
    Ref<Image> iconHolder;
    Ref<Button> btnBuy, btnSell;                 // their presses call Buy and Sell
    std::shared_ptr<AudioClip> clipBuy;          // may be null: a silent purchase
    Ref<Text> storageValue;                      // the island's stock
    Ref<Text> costBuy, costSell;                 // the two prices
    Ref<Text> title;                             // the kind's name, may be null
    Ref<Text> owned;                             // how many the player holds, may be null
    std::shared_ptr<AudioClip> clipSell;
    float tradeSountTimeout = 1.0f;              // least spacing of trade sounds, seconds

    Event<CargoResource*> onStateChanged;        // after every press of buy or sell

    // --- state ---
    ResourceInfo resourceInfo;
    std::unique_ptr<CargoResourceCounter> resourceCounter;   // the island's stock of this entry
    float tradeSoundTimer = -1.0f;               // unscaled time before which trades stay silent

    void Init(const ResourceInfo& info, std::unique_ptr<CargoResourceCounter> counter);
    void RefreshState();                         // buttons and stock text
    void Buy();                                  // one unit, if gold and stock allow
    void Sell();                                 // one unit, if the player holds one
    void ClearTradeSoundTimer() { tradeSoundTimer = -1.0f; }
    int32_t itemsCount() const;                  // the island's stock (0 without a counter)
    void SetItemsCount(int32_t v);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayTradeSound(const std::shared_ptr<AudioClip>& clip);
    EventToken timerToken_ = 0, goldToken_ = 0, kindToken_ = 0;
    CargoResource* subscribedKind_ = nullptr;
};

}  // namespace gw
