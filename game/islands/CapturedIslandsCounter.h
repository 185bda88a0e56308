#pragma once
// CapturedIslandsCounter: "captured / total" on the interface, with the total hidden as
// "??" until every island has been seen; hidden once every island is the player's.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class Text;

class CapturedIslandsCounter : public Component {
public:
    Ref<Text> counterText;

    // The counter's text for the live island list; false when it should be hidden.
    static bool MakeText(std::string& text);
    void OnEnable() override;
};

}  // namespace gw
