#pragma once
// MusicPlayList: plays its clips one after another for ever, in a shuffled order made once
// (or as listed); the next starts when the source has stopped. A single looping clip (the
// battle theme) simply plays on.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/environment/MusicClip.h"

namespace gw {

class AudioSource;

class MusicPlayList : public Component {
public:
    bool shuffleMode = true;
    std::vector<std::shared_ptr<MusicClip>> playlist;
    Ref<AudioSource> audioSource;                       // null: the source on this object
    std::vector<std::shared_ptr<MusicClip>> clips;      // the order played
    int32_t curTrack = 0;

    void Awake() override;
    void LateUpdate() override;
    void PlayNext();              // the clip at curTrack (when it is made), and on to the next

};

}  // namespace gw
