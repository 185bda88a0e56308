#pragma once
// BulletReciever: marks a solid object that swallows cannon balls (no burst, no damage).
#include "engine/scene/Component.h"

namespace gw {

class BulletReciever : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace gw
