/*
 * Awake fixes the playing order in clips and tries the first track; after that LateUpdate calls
 * PlayNext in each frame that finds the source silent. curTrack moves on only when a clip is
 * started, so an unready one keeps its turn.
 */
#include "game/environment/MusicPlayList.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace gw {

void MusicPlayList::Awake() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    clips.clear();
    if (shuffleMode) {
        std::vector<std::shared_ptr<MusicClip>> left = playlist;
        while (!left.empty()) {
            size_t i = static_cast<size_t>(Random::SoundRange(0, static_cast<int>(left.size())));
            clips.push_back(left[i]);
            // Each draw leaves the pool, so every entry lands in clips exactly once.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        }
    } else {
        clips = playlist;
    }
    curTrack = 0;
    PlayNext();
}

void MusicPlayList::PlayNext() {
    AudioSource* src = audioSource.get();
    if (!src || clips.empty()) return;
    const std::shared_ptr<MusicClip>& c = clips[static_cast<size_t>(curTrack) % clips.size()];
    if (!c || !c->ready()) return;   // still being made: tried again after the next frame
    src->clip = c->clip();
    // Wraps at the end: with three clips, 2 becomes (2 + 1) % 3 = 0.
    curTrack = static_cast<int32_t>((static_cast<size_t>(curTrack) + 1) % clips.size());
    src->Play();
}

void MusicPlayList::LateUpdate() {
    MusicClip::PumpOncePerFrame();
    AudioSource* src = audioSource.get();
    if (src && !src->isPlaying()) PlayNext();
}

}  // namespace gw
