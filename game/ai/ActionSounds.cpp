/*
 * Fetches the sound manager anew for each clip instead of holding a pointer.
 */
#include "game/ai/ActionSounds.h"

#include "game/environment/SoundsManager.h"

namespace gw {

void ActionSounds::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(clip);
}

}  // namespace gw
