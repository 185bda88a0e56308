#pragma once
// InventoryGoldCount: a text that shows the player's gold while it is active.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Text;

class InventoryGoldCount : public Component {
public:
    Ref<Text> textField;     // null: the text on this object

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    EventToken token_ = 0;
};

}  // namespace gw
