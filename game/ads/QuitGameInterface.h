#pragma once
// QuitGameInterface: asking to leave the game. An advertising service could show its own
// quit interface; this one has none (AdsConfig::TryShowQuitInterface), so
// onNoCustomQuitInterface is raised, which opens the game's own quit dialog.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class QuitGameInterface : public Component {
public:
    Action onNoCustomQuitInterface;

    void ShowQuitInterface();
};

}  // namespace gw
