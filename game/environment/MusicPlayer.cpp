#include "game/environment/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

int32_t MusicPlayer::PickSection(int32_t count, int32_t last) {
    if (count <= 2) return count - 1;   // no sections: the last clip there is, again
    if (count == 3) return 2;
    int32_t i = Random::SoundRange(2, count);
    while (i == last) i = Random::SoundRange(2, count);
    return i;
}

void MusicPlayer::Start() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (MusicSections.empty()) {
        Log::Info("Please add music segments!");
        return;
    }
    StartRoutine(PlayAll());
}

void MusicPlayer::Update() { MusicClip::PumpOncePerFrame(); }

// The waits' conditions read members only: the routine stops with the object, so `this` is
// always valid while it runs.
Routine MusicPlayer::PlayOne(std::shared_ptr<MusicClip> clip, bool logIt) {
    if (!clip) co_return;
    current_ = clip;
    co_await Wait::Until([this] { return current_->ready(); });
    AudioSource* src = audioSource.get();
    if (!src) co_return;
    src->clip = clip->clip();
    src->loop = false;
    src->Play();
    if (logIt) Log::Info("Playing clip: {0}", clip->name());
    // At least the clip's length, then until the voice has ended (a second at most more).
    startedAt_ = Time::realtimeSinceStartupD();
    co_await Wait::Until([this] {
        double t = Time::realtimeSinceStartupD() - startedAt_;
        double length = current_->length();
        AudioSource* s = audioSource.get();
        return t >= length + 1.0 || (t >= length - 0.005 && !(s && s->isPlaying()));
    });
}

Routine MusicPlayer::PlayAll() {
    if (preloadBufferActive) {
        co_await PlayOne(MusicSections[0], false);
        preloadBufferActive = false;
    }
    if (playIntro && MusicSections.size() > 1) {
        co_await PlayOne(MusicSections[1], true);
        playIntro = false;
    }
    for (;;) {
        int32_t i = PickSection(static_cast<int32_t>(MusicSections.size()), lastPlayed);
        co_await PlayOne(MusicSections[static_cast<size_t>(i)], true);
        lastPlayed = i;
    }
}

}  // namespace gw
