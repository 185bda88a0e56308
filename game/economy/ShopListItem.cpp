/*
 * Binds one market row to a goods kind and its stock counter, and trades single units of it
 * against gold. Init fills the fixed texts and the icon, then RefreshState redraws what varies:
 * the stock, the player's holding and which buttons can be pressed. While enabled, the row redraws
 * on a cargo timer reset, on a gold change and on a change of its kind. Buy and Sell go through
 * Purchase, which gets the stock change as a callback, and then raise onStateChanged.
 */
#include "game/economy/ShopListItem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayersResources.h"
#include "game/core/Purchase.h"
#include "game/economy/IslandCargoListTimer.h"
#include "game/environment/SoundsManager.h"
#include "game/localisation/LocalizedText.h"
#include "game/ui/Icons.h"

namespace gw {

void ShopListItem::Awake() {
    // No token is kept for these two subscriptions, so the handlers hold the row through a Ref and
    // test it before each call.
    Ref<ShopListItem> self(this);
    if (Button* b = btnBuy.get())
        b->onClick.Subscribe([self] {
            if (self) self->Buy();
        });
    if (Button* b = btnSell.get())
        b->onClick.Subscribe([self] {
            if (self) self->Sell();
        });
}

void ShopListItem::OnEnable() {
    timerToken_ = IslandCargoListTimer::onTimerReset().Subscribe([this](int32_t generation) {
        Log::Info("OnCargoTimerReset::{0}", generation);
        RefreshState();
    });
    goldToken_ = PlayersResources::gold().onChanged.Subscribe([this] { RefreshState(); });
}

void ShopListItem::OnDisable() {
    IslandCargoListTimer::onTimerReset().Unsubscribe(timerToken_);
    PlayersResources::gold().onChanged.Unsubscribe(goldToken_);
    if (subscribedKind_) subscribedKind_->onChanged.Unsubscribe(kindToken_);
    timerToken_ = goldToken_ = kindToken_ = 0;
    subscribedKind_ = nullptr;
}

void ShopListItem::Init(const ResourceInfo& info, std::unique_ptr<CargoResourceCounter> counter) {
    resourceInfo = info;
    resourceCounter = std::move(counter);
    CargoResource* kind = info.resource;
    if (Image* icon = iconHolder.get()) icon->sprite = kind ? Icons::Find(kind->icon) : UiSprite{};
    if (Text* t = title.get()) {
        if (kind) LocalizedText::Set(t, kind->title);
        else t->text.clear();
    }
    if (Text* t = costBuy.get()) t->text = fmt::format("{0}", info.costBuy);
    if (Text* t = costSell.get()) t->text = fmt::format("{0}", info.costSell());
    // Init can run again on the same row. resourceInfo already holds the new kind here, so
    // subscribedKind_ is what still knows where the old token belongs.
    if (subscribedKind_) subscribedKind_->onChanged.Unsubscribe(kindToken_);
    subscribedKind_ = nullptr;
    if (kind) {
        subscribedKind_ = kind;
        kindToken_ = kind->onChanged.Subscribe([this] { RefreshState(); });
    }
    RefreshState();
}

int32_t ShopListItem::itemsCount() const { return resourceCounter ? resourceCounter->Value() : 0; }

void ShopListItem::SetItemsCount(int32_t v) {
    if (resourceCounter) resourceCounter->SetValue(v);
}

void ShopListItem::RefreshState() {
    // Gold and timer events can arrive before Init has given the row a counter; the row then stays
    // as it is.
    if (!resourceCounter) return;
    const int32_t stock = itemsCount();
    if (Button* b = btnSell.get()) b->interactable = PlayersResources::Have(resourceInfo.resource, 1);
    // Both bounds matter: at a price of 30, a player with 30 gold can buy the last unit, but 29
    // gold or a stock of 0 disables the button.
    if (Button* b = btnBuy.get()) b->interactable = stock > 0 && PlayersResources::gold().value() >= resourceInfo.costBuy;
    if (Text* t = storageValue.get()) t->text = fmt::format("{0}", stock);
    if (Text* t = owned.get()) t->text = fmt::format("{0}", resourceInfo.resource ? resourceInfo.resource->count() : 0);
}

void ShopListItem::Buy() {
    // The stock is tested here as well as by the button, so no press (a script's, a
    // stale button's) ever sells goods the island does not have.
    if (resourceInfo.resource && itemsCount() > 0) {
        // Read before the purchase, so the callback writes one less than this count: 5 becomes 4.
        const int32_t stock = itemsCount();
        const bool bought = Purchase{.gold = resourceInfo.costBuy,
                                     .receive = {{resourceInfo.resource, 1}},
                                     .goods = [&] { SetItemsCount(stock - 1); }}
                                .Make();
        if (bought) PlayTradeSound(clipBuy);
    }
    // Raised even when nothing was bought, so listeners can redraw after a refused press too.
    onStateChanged.Raise(resourceInfo.resource);
}

void ShopListItem::Sell() {
    if (PlayersResources::Have(resourceInfo.resource, 1)) {
        const int32_t stock = itemsCount();
        Purchase{.cargo = {{resourceInfo.resource, 1}},
                 .receive = {{nullptr, resourceInfo.costSell()}},   // to gold, which stops at the top
                 .goods = [&] { SetItemsCount(stock + 1); }}
            .Make();
        PlayTradeSound(clipSell);
    }
    onStateChanged.Raise(resourceInfo.resource);
}

void ShopListItem::PlayTradeSound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    const float now = Time::realtimeSinceStartup();
    // Buying and selling share this timer, and a muted trade does not extend it. With a timeout of
    // 1, a sound at 10.0 mutes trades up to and including 11.0.
    if (!(tradeSoundTimer < now)) return;
    tradeSoundTimer = now + tradeSountTimeout;
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(clip);
}

}  // namespace gw
