#pragma once
// ShipPickerReciever: the loot collector on a ship. It queues the "+N" lines of what it
// collected and shows them one every 0.8 seconds.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/economy/CargoResource.h"

namespace gw {

class Ship;
class Collider;

struct PopupLine {
    int32_t amount = 0;
    Color color = Color::White();
    std::string icon;                      // sprite name, may be empty
};

class ShipPickerReciever : public Component {
public:
    static constexpr Color kGoldColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr Color kRepairColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Color kCargoColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kShownCargoColor{0.0f, 1.0f, 0.0f, 1.0f};

    Ref<Ship> ship;                        // the ship it belongs to, may be null
    std::string goldIcon = "icon_gold";
    bool showPopupLinesAtPlayersPosition = false;
    bool isEventsAllowed = true;
    float t = -1.0f;                       // seconds to the next line
    std::deque<PopupLine> popupLines;

    void ShowPopup(int32_t gold, const std::vector<ResourceValue>* resources);  // gold line, then green cargo lines
    void ShowPopupLine(int32_t amount, const Color& color, const std::string& icon);
    bool IsEventsAllowed() const { return isEventsAllowed; }
    void Update() override;
};

// The collector on a collider's object or on its body's object; may be null.
ShipPickerReciever* FindPickerReciever(Collider& other);

}  // namespace gw
