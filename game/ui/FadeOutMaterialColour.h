#pragma once
// FadeOutMaterialColour: lets an object's material fade away some time after the object
// starts (wreckage, spent pick-ups): after startDelay seconds of game time the colour
// property turns white and its alpha falls to 0 over timeout seconds. The object stays.
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class Material;

class FadeOutMaterialColour : public Component {
public:
    std::string colorProperty = "_Color";   // "_Color" is the main colour; another name is a named float (the alpha)
    float startDelay = 5.0f;                // game seconds
    float timeout = 3.0f;                   // game seconds

    void Start() override;
    float alpha() const { return alpha_; }

private:
    Routine Run();
    void Apply();
    Material* material_ = nullptr;
    float alpha_ = 1.0f;
};

}  // namespace gw
