/*
 * Scales a set of nets up and down around a ship in step with the catches. ShowProgress draws a
 * look and SetProgress turns the sign of the fraction into showing or hiding; both end in
 * ShowNets, which starts Unfold or Fold when the visible state changes. The two routines share
 * showedAmount and isAnimationHidePlaying, through which an unfolding waits for the folding before
 * it. Separately, the ship's change event moves the net holders to fit the new model.
 */
#include "game/fishing/FishingProgressNet3D.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"

namespace gw {

// The bounds are inclusive: 4 still gives set 1, 5 to 14 give set 2, and 15 is the first value of
// set 3.
int FishingProgressNet3D::PanelSetFor(int32_t p) {
    // Steps: levels 0 get the small nets, levels 3 and above the large, levels 1 to 2 the middle.
    if (p <= 4) return 1;
    if (p > 14) return 3;
    return 2;
}

const std::vector<Ref<GameObject>>& FishingProgressNet3D::fishingPanels() const {
    return chosen_ ? *chosen_ : fishingPanels1;
}

void FishingProgressNet3D::Awake() {
    if (Ship* s = ship.get()) {
        // Remembers the ship the token belongs to, so OnDestroy unsubscribes from that one even if
        // the ship field has been changed since.
        subscribed_ = s;
        shipToken_ = s->onShipChanged.Subscribe([this](Ship*, const ShipInfo* info) { OnShipChanged(info); });
        if (s->info()) OnShipChanged(s->info());   // a model built before the nets woke
    }
    SetScaleAt(showedAmount);
}

void FishingProgressNet3D::OnDestroy() {
    if (Ship* s = subscribed_.get()) s->onShipChanged.Unsubscribe(shipToken_);
    shipToken_ = 0;
}

void FishingProgressNet3D::OnShipChanged(const ShipInfo* info) {
    if (!info) return;
    // An offset of (3, 5) puts the left holders at x -3, the right ones at x 3 and the back ones
    // at z -5; their other coordinates stay as they are.
    const Vector2 o = info->netOffset;
    auto place = [](std::vector<Ref<GameObject>>& holders, int axis, float v) {
        for (auto& h : holders) {
            if (!h) continue;
            Vector3 p = h->transform().localPosition();
            p[axis] = v;
            h->transform().SetLocalPosition(p);
        }
    };
    place(netsLeft, 0, -o.x);
    place(netsRight, 0, o.x);
    place(netsBack, 2, -o.y);
}

void FishingProgressNet3D::ShowProgress(int32_t p) {
    fishingParam = p;
    const int set = PanelSetFor(p);
    chosen_ = set == 1 ? &fishingPanels1 : set == 3 ? &fishingPanels3 : &fishingPanels2;
    curPanelIndex = Random::Range(0, static_cast<int>(chosen_->size()));
    ShowNets(true);
}

void FishingProgressNet3D::HideProgress() { ShowNets(false); }

void FishingProgressNet3D::SetProgress(float v) {
    // The nets show no fraction: they fold at each catch and unfold for the next.
    if (v < 0.0f && isVisible) HideProgress();
    else if (v >= 0.0f && !isVisible) ShowProgress(fishingParam);
}

void FishingProgressNet3D::ShowNets(bool show) {
    if (show == isVisible) return;
    isVisible = show;
    if (!gameObject().activeInHierarchy()) return;   // no routines on an inactive object
    if (show) {
        // An unfolding waits for a folding under way, so it is started beside it.
        running_ = StartRoutine(Unfold(curPanelIndex));
    } else {
        // This also ends an unfolding still waiting its turn. A stopped Fold never reaches its
        // last line, so the flag is cleared here or the next Unfold could wait forever.
        StopAllRoutines();
        isAnimationHidePlaying = false;
        running_ = StartRoutine(Fold());
    }
}

void FishingProgressNet3D::SetScaleAt(float amount) {
    amount = Mathf::Clamp01(amount);
    transform().SetLocalScale(scaleMin + (scaleMax - scaleMin) * amount);
}

Routine FishingProgressNet3D::Unfold(int32_t look) {
    while (isAnimationHidePlaying) co_await Wait::Frame();
    // Fold switches the chosen panels off as its last step, so the look is switched on after the
    // wait; done earlier, it would be hidden again.
    if (chosen_)
        for (size_t i = 0; i < chosen_->size(); ++i)
            if (GameObject* g = (*chosen_)[i].get()) g->SetActive(static_cast<int32_t>(i) == look);
    showedAmount = 0.0f;
    SetScaleAt(0.0f);
    while (showedAmount < 1.0f) {
        co_await Wait::Frame();
        showedAmount += showSpeed * Time::deltaTime();
        SetScaleAt(showedAmount);
    }
    showedAmount = 1.0f;
    transform().SetLocalScale(scaleMax);
}

Routine FishingProgressNet3D::Fold() {
    isAnimationHidePlaying = true;
    // Carries on from the scale reached: interrupted at 0.6, u starts at 0.4, and at the default
    // hideSpeed of 2 the rest takes about 0.3 seconds.
    float u = 1.0f - showedAmount;
    showedAmount = 0.0f;
    for (;;) {
        SetScaleAt(1.0f - u);
        if (u >= 1.0f) break;
        co_await Wait::Frame();
        u += hideSpeed * Time::deltaTime();
    }
    transform().SetLocalScale(scaleMin);
    if (chosen_)
        for (auto& g : *chosen_)
            if (g) g->SetActive(false);
    isAnimationHidePlaying = false;
}

}  // namespace gw
