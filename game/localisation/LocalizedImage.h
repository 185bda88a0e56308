#pragma once
// LocalizedImage: an interface picture that changes with the language (a sign with words
// painted on it, a flag for the language). It shows the sprite of the first group for the
// current language; with no group for it the image keeps what it shows.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class LocalizedImage : public Component {
public:
    struct Group {
        std::string lang;
        UiSprite sprite;
    };
    std::vector<Group> localization;

    void Localize();
    void Start() override;        // localises and starts following language changes
    void OnDestroy() override;

private:
    EventToken token_ = 0;
};

}  // namespace gw
