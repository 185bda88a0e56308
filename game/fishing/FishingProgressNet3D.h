#pragma once
// FishingProgressNet3D: nets that unfold around the ship while a catch is under way and
// fold when it is landed, with a fresh look drawn for every catch. The look set grows
// with the ship's fishing parameter; the holders follow the ship model's net offset.
//
// The component's object is scaled from scaleMin (folded against the hull) to scaleMax;
// a folding that interrupts an unfolding starts from the scale reached, so nets never jump.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/fishing/FishingProgress.h"

namespace gw {

class GameObject;
class Ship;
class ShipInfo;

class FishingProgressNet3D : public FishingProgress {
public:
    // --- editor fields ---
    Ref<Ship> ship;                                      // whose model places the nets
    std::vector<Ref<GameObject>> netsLeft, netsRight, netsBack;   // net holders on the three sides
    float showSpeed = 1.0f;                              // unfolding per second
    float hideSpeed = 2.0f;                              // folding per second
    std::vector<Ref<GameObject>> fishingPanels3, fishingPanels2, fishingPanels1;  // looks: high, middle, low parameter
    Vector3 scaleMin{0.0f, 1.0f, 0.0f};
    Vector3 scaleMax{1.0f, 1.0f, 1.0f};

    // --- state ---
    int32_t curPanelIndex = 0;                           // the look drawn for this catch
    bool isVisible = false;
    int32_t fishingParam = 0;
    bool isAnimationHidePlaying = false;
    float showedAmount = 0.0f;                           // 0 folded .. 1 unfolded

    const std::vector<Ref<GameObject>>& fishingPanels() const;   // the set chosen for fishingParam (the low set before any)

    void Awake() override;
    void OnDestroy() override;
    void SetProgress(float fraction) override;
    void ShowProgress(int32_t fishingParam) override;
    void HideProgress() override;

    static int PanelSetFor(int32_t fishingParam);        // 1, 2 or 3

private:
    void OnShipChanged(const ShipInfo* info);
    void ShowNets(bool show);
    Routine Unfold(int32_t look);
    Routine Fold();
    void SetScaleAt(float amount);
    std::vector<Ref<GameObject>>* chosen_ = nullptr;
    RoutineHandle running_;
    EventToken shipToken_ = 0;
    Ref<Ship> subscribed_;
};

}  // namespace gw
