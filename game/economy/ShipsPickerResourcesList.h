#pragma once
// ShipsPickerResourcesList: a floating pick-up thrown out by loot. It flies up, falls back,
// drifts to a stop on the water and pays out to a collector that touches it.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResource;
class ShipPickerReciever;
class Collider;

struct ResourceObject {
    CargoResource* res = nullptr;          // the kind this look stands for (null matches null)
    Ref<GameObject> obj;                   // the visual part shown for it
};

class ShipsPickerResourcesList : public Component {
public:
    bool isShipRecieverRequired = false;   // only a collector that belongs to a ship may take it
    float speedMultiplier = 1.0f;          // horizontal launch speed
    float speedDumping = 1.0f;             // horizontal slow-down on the water, units/s^2
    float gravity = 1.0f;                  // units/s^2
    float initialVerticalSpeed = 5.0f;     // units/s
    std::vector<ResourceObject> resourceObjects;
    Ref<GameObject> defaultObject;
    Action onLanded;                       // the first time it reaches the water
    Action onPick;                         // after each pick-up
    Vector3 speed{0.0f};
    bool isLanded = false;
    bool isMoveInited = false;
    std::function<void(ShipPickerReciever&)> onDropPicked;   // the payout, set by the thrower

    void Init(const Vector3& direction, CargoResource* mainResource, std::function<void(ShipPickerReciever&)> payout);
    bool IsShipRequired() const { return isShipRecieverRequired; }
    // The nearest registered pick-up the filter accepts, strictly within maxDistance; may be null.
    static ShipsPickerResourcesList* GetNearestPicker(const Vector3& position, float maxDistance,
                                                      const std::function<bool(ShipsPickerResourcesList*)>& filter);
    static const std::vector<ShipsPickerResourcesList*>& pickersList();   // every active pick-up

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gw
