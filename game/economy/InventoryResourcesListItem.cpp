#include "game/economy/InventoryResourcesListItem.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoResource.h"
#include "game/ui/Fade2DRenderer.h"
#include "game/ui/Icons.h"

namespace gw {

void InventoryResourcesListItem::Init(CargoResource* kind, std::function<void()> callback) {
    resource = kind;
    onChanged = std::move(callback);
    // Its kind is watched from now on, whether or not the row is shown.
    for (auto& [k, token] : kindTokens_) k->onChanged.Unsubscribe(token);
    kindTokens_.clear();
    if (resource) {
        kindTokens_.push_back({resource, resource->onChanged.Subscribe([this] { OnChange(); })});
        for (CargoResource* extra : resource->additionalResources)
            if (extra) kindTokens_.push_back({extra, extra->onChanged.Subscribe([this] { OnChange(); })});
    }
    if (Image* i = icon.get()) i->sprite = Icons::Find(kind ? kind->icon : std::string("icon_gold"));
    UpdateText();
}

void InventoryResourcesListItem::UpdateText() {
    Text* t = text.get();
    if (!t) return;
    if (!resource) {
        t->text = fmt::format("{0}", PlayersResources::gold().value());
        return;
    }
    const int32_t n = resource->SummCount();
    const int32_t max = resource->maxCount();
    t->text = max <= 0 ? fmt::format("{0}", n) : fmt::format("{0} / {1}", n, max);
}

void InventoryResourcesListItem::Awake() {
    // Subscribed when made rather than on the first frame: a list may leave the row out
    // (inactive) from the start and must still learn of its kind's shortages through it.
    notEnoughToken_ = SceneInfo::onResourceNotEnough().Subscribe([this](CargoResource* k) {
        if (k != resource) return;   // this row's kind, or gold for a gold row
        if (resource) {
            UpdateText();
            if (onChanged) onChanged();
        }
        onNotEnoughEvent.Raise();
    });
}

void InventoryResourcesListItem::Start() {
    started_ = true;
    std::vector<GameObject*> graphics;
    if (Image* i = icon.get()) graphics.push_back(&i->gameObject());
    if (Text* t = text.get()) graphics.push_back(&t->gameObject());
    for (auto& g : fadedWith)
        if (g) graphics.push_back(g.get());
    for (GameObject* g : graphics) {
        Fade2DRenderer* f = g->GetComponent<Fade2DRenderer>();
        if (!f) f = g->AddComponent<Fade2DRenderer>();
        fades.emplace_back(f);
    }
    // A row first shown while the HUD was away (a kind bought in port) had its showing asked
    // for before it could run: it fades in its time like any other.
    if (!isForceShowBlocked && !IsRoutineRunning(sequence_)) StartSequence(ForceHideSequence());
}

void InventoryResourcesListItem::OnEnable() {
    // Hidden with the HUD (in port) the row's fade was cut short: it goes on from here, or the
    // row would stay on screen until the next change.
    if (started_ && !isForceShowBlocked) StartSequence(ForceHideSequence());
}

void InventoryResourcesListItem::OnDestroy() {
    SceneInfo::onResourceNotEnough().Unsubscribe(notEnoughToken_);
    for (auto& [kind, token] : kindTokens_) kind->onChanged.Unsubscribe(token);
    kindTokens_.clear();
}

void InventoryResourcesListItem::OnChange() {
    UpdateText();
    onChangedEvent.Raise();
    if (onChanged) onChanged();
}

void InventoryResourcesListItem::FadeAll(bool in, float seconds) {
    for (auto& f : fades)
        if (Fade2DRenderer* r = f.get()) {
            if (in) r->FadeIn(seconds);
            else r->FadeOut(seconds);
        }
}

void InventoryResourcesListItem::StartSequence(Routine r) {
    StopRoutine(sequence_);
    if (!gameObject().activeInHierarchy()) return;
    sequence_ = StartRoutine(std::move(r));
}

void InventoryResourcesListItem::Show() {
    if (isForceShowBlocked) return;
    StartSequence(ShowSequence());
}

void InventoryResourcesListItem::ForceShow() {
    isForceShowBlocked = true;
    StartSequence(ForceShowSequence());
}

void InventoryResourcesListItem::ForceHide() {
    isForceShowBlocked = false;
    StartSequence(ForceHideSequence());
}

Routine InventoryResourcesListItem::ShowSequence() {
    FadeAll(true, 1.0f);
    co_await Wait::RealSeconds(1.0 + showTime);   // the fade in, then the time fully shown
    FadeAll(false, 2.0f);
}

Routine InventoryResourcesListItem::ForceShowSequence() {
    co_await Wait::RealSeconds(0.1);
    FadeAll(true, 1.0f);
}

Routine InventoryResourcesListItem::ForceHideSequence() {
    co_await Wait::RealSeconds(showTime);
    FadeAll(false, 2.0f);
}

}  // namespace gw
