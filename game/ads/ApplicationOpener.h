#pragma once
// ApplicationOpener: leaves the game for another app (a more-games button). It asks the
// device to launch the app by its package identifier; where that fails (not installed, or a
// desktop, which launches nothing by package) it logs the warning and opens the app's store
// page instead.
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class ApplicationOpener : public Component {
public:
    std::string idAndroid = "com.tarnhollow.gullwake";   // the app to open

    void OpenUrl();
};

}  // namespace gw
