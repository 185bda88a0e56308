#pragma once
// ActionDrop: throws loot around its object: cargo, gold and sometimes a repair, drawn from
// a loot table by the level of the thrower's hull. Bound to a defeated ship's death.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw {

class CargoDropCalculator;
class CargoResource;
class ShipParams;
class ShipsPickerResourcesList;
class ShipPickerReciever;

class ActionDrop : public Component {
public:
    const CargoDropCalculator* dropCalculator = nullptr;
    const Template* dropTemplate = nullptr;       // cargo pick-ups
    const Template* dropTemplateHP = nullptr;     // the repair pick-up
    const Template* dropTemplateGold = nullptr;   // the gold pick-up
    float hpModProbStart = 0.3f;                  // repair chance at player hull level 0
    float hpModProbEnd = 0.05f;                   // ... at the top hull level
    float hpModAmount = 0.25f;                    // fraction of full hit points restored
    std::string hpModIcon;                        // icon of the repair line; none: no line

    void Awake() override;
    void PlaceDrop();                             // own hull as level, under the scene's level holder
    void PlaceDrop(int32_t levelParam, Transform* parent, std::function<void()> onPicked);
    ShipsPickerResourcesList* SpawnDrop(const Template* t, Transform* parent, CargoResource* resource, float angle,
                                        std::function<void(ShipPickerReciever&)> payout);

private:
    Ref<ShipParams> shipParams_;
};

}  // namespace gw
