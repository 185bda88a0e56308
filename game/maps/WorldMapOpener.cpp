#include "game/maps/WorldMapOpener.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/maps/WorldMap.h"
#include "game/ui/Controls.h"
#include "game/ui/PopupWindow.h"

namespace gw {

void WorldMapOpener::OnEnable() {
    if (Button* b = button.get()) {
        token_ = b->onClick.Subscribe([this] {
            if (WorldMap* m = map.get(); m && NoOtherWindowOpen()) m->Open();
        });
        subscribed_ = b;
    }
}

void WorldMapOpener::OnDisable() {
    if (Button* b = subscribed_.get()) b->onClick.Unsubscribe(token_);
    subscribed_ = nullptr;
    token_ = 0;
}

void WorldMapOpener::Update() {
    if (!Controls::Pressed(GameAction::Map)) return;
    WorldMap* m = map.get();
    if (!m) return;
    if (m->IsOpen()) m->Close();
    else if (NoOtherWindowOpen()) m->Open();
}

bool WorldMapOpener::NoOtherWindowOpen() const {
    // The map never opens over the pause, a dialog or the death window: the back key would
    // close the window under it first and leave the map on top of a game that waits.
    return PopupWindow::OpenWindows().empty();
}

}  // namespace gw
