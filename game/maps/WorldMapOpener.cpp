#include "game/maps/WorldMapOpener.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/maps/WorldMap.h"

namespace gw {

void WorldMapOpener::OnEnable() {
    if (Button* b = button.get()) {
        token_ = b->onClick.Subscribe([this] {
            if (WorldMap* m = map.get()) m->Open();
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
    if (!Input::GetKeyDown(Key::M)) return;
    WorldMap* m = map.get();
    if (!m) return;
    if (m->IsOpen()) m->Close();
    else m->Open();
}

}  // namespace gw
