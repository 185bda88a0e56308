#pragma once
// InventoryResourcesListItem: one row of the HUD's cargo display: a kind's icon and count
// (or gold, for a row without a kind). A change shows the row for a few seconds and fades it
// out again; a shortage of its kind raises onNotEnoughEvent. ForceShow holds it visible.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class Fade2DRenderer;
class Image;
class Text;

class InventoryResourcesListItem : public Component {
public:
    static constexpr float showTime = 5.0f;      // seconds a row stays fully visible after a change

    // --- editor fields ---
    Ref<Image> icon;
    Ref<Text> text;
    std::vector<Ref<GameObject>> fadedWith;      // more graphics that fade with the row (its backing)
    Action onChangedEvent;                       // the count changed
    Action onNotEnoughEvent;                     // the player lacked this kind (or gold)

    // --- state ---
    CargoResource* resource = nullptr;           // null: a gold row
    std::function<void()> onChanged;             // the list's change handler
    std::vector<Ref<Fade2DRenderer>> fades;      // one per graphic, attached on the first frame
    bool isForceShowBlocked = false;             // held visible; ordinary shows are ignored

    void Init(CargoResource* kind, std::function<void()> callback);
    void Show();                                 // fade in, stay showTime, fade out
    void ForceShow();                            // fade in and stay
    void ForceHide();                            // release a ForceShow: fade out after showTime
    void UpdateText();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChange();
    void StartSequence(Routine r);
    Routine ShowSequence();
    Routine ForceShowSequence();
    Routine ForceHideSequence();
    void FadeAll(bool in, float seconds);
    RoutineHandle sequence_{};
    EventToken notEnoughToken_ = 0;
    std::vector<std::pair<CargoResource*, EventToken>> kindTokens_;
    bool started_ = false;
};

}  // namespace gw
