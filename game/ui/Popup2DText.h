#pragma once
// Popup2DText: a floating line ("+25") that appears over a point of the sea, rises and
// fades on real time, then removes itself.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/SceneInfo.h"

namespace gw {

class Text;
class Image;
class Graphic;

class Popup2DText : public Component, public IPopupText {
public:
    Ref<Text> text;
    Ref<Image> icon;                       // may be null
    Vector3 velocity{0.0f, 1.0f, 0.0f};    // interface units per second
    float timeout = 1.0f;                  // seconds of real time
    bool transformScale = false;
    bool transformColour = true;
    float time = 1.0f;                     // 1 down to 0

    void Awake() override;                 // collects every graphic below
    void Init(const Vector3& worldPos, const std::string& text, const Color& colour, const std::string& sprite);
    void Begin(const Vector3& worldPos, const std::string& t, const Color& c, const std::string& icon) override {
        Init(worldPos, t, c, icon);
    }
    void Update() override;

private:
    std::vector<Ref<Graphic>> graphics_;
};

}  // namespace gw
