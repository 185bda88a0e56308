#pragma once
// CapturedIslandsCounter: "captured / total" on the interface, with the total hidden as
// "??" until every island has been seen; hidden once every island is the player's.
// Worked out each time it is enabled, and again whenever a capture, a loss or a newly
// seen island changes the figures (a cheap walk of the island list per frame, the text
// composed only on a change).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;
class Text;

class CapturedIslandsCounter : public Component {
public:
    Ref<Text> counterText;
    Ref<GameObject> panel;     // hidden with the text when every island is held, may be null

    // The counter's text for the live island list; false when it should be hidden.
    static bool MakeText(std::string& text);
    void OnEnable() override;
    void Update() override;

private:
    struct Figures {
        int total = 0, captured = 0;
        bool allVisited = true;
        bool operator==(const Figures&) const = default;
    };
    static Figures Count();
    static bool Compose(const Figures& f, std::string& text);   // false when it should be hidden
    void Refresh(const Figures& f);
    Figures shown_{-1, -1, false};   // what the text shows now
};

}  // namespace gw
