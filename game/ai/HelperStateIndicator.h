#pragma once
// HelperStateIndicator: one escort's status on the HUD: its level, a bar of its hit points,
// and an alive or sunk look.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class Image;
class ShipParams;
class Text;

class HelperStateIndicator : public Component {
public:
    Ref<Text> levelIndicator;                  // may be null
    Ref<Image> hpIndicator;                    // filled; may be null
    std::vector<Ref<GameObject>> stateNormal, stateDead;
    int32_t curLevel = -1;                     // -1 until set

    void UpdateHP(float fraction);             // the bar's fill, held to 0..1
    void SetLevel(int32_t level);              // "max" above 15, else the number
    void SetLevel(const ShipParams& params);   // hull value / 5 + 1
    int32_t GetLevel() const { return curLevel; }
    void SetStateDead(bool dead);
    bool isDead() const { return dead_; }

    void OnEnable() override;                  // the level's text follows the language
    void OnDisable() override;

private:
    void ShowLevel();
    bool dead_ = false;
    EventToken languageToken_ = 0;
};

}  // namespace gw
