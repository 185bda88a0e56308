#pragma once
// HPBar: a hit-point bar drawn in the world above a receiver. The fill shrinks toward its
// left end; after a change the bar shows for visible_time and then fades over hide_time.
// It never turns with the ship.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class SpriteRenderer;

class HPBar : public Component {
public:
    std::vector<Ref<SpriteRenderer>> renderers;   // every sprite of the bar
    Ref<GameObject> hp_fill;                      // the fill, 0.01 units wide in the bar's frame
    float visible_time = 2.0f;
    float hide_time = 1.0f;
    bool useUnscalledTime = false;
    float time = -1.0f;

    void SetHP(float relative, bool show = true);
    void SetAlpha(float a);

    void Update() override;
    void LateUpdate() override;
};

}  // namespace gw
