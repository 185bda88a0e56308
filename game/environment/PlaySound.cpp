/*
 * The manager is looked up at each call, so no pointer to it can outlive its scene.
 */
#include "game/environment/PlaySound.h"

#include "game/environment/SoundsManager.h"

namespace gw {

void PlaySound::Play(const std::shared_ptr<AudioClip>& clip) {
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(clip);
}

void PlaySound::PlayClick() {
    if (SoundsManager* m = SoundsManager::manager()) m->PlayClick();
}

}  // namespace gw
