#pragma once
// AudioSource: plays a clip (once or looping) and any number of overlapping one-shots,
// at its volume times its mixer group's volume times the listener volume. Disabling it
// stops what it plays.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace gw {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;                        // what Play plays; may be null
    float volume = 1.0f;                                    // 0..1
    bool loop = false;
    bool playOnAwake = false;                               // Play when enabled
    bool mute = false;
    float pitch = 1.0f;                                     // playing speed and pitch of the clip (0.5: an octave down); applies at Play
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup; // may be null: straight to the listener

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;                                 // follow volume changes, forget finished one-shots

    void Play();                                            // (re)start clip from its beginning
    void Stop();                                            // stop clip and one-shots
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);  // overlaps whatever plays
    bool isPlaying() const;                                 // clip or a one-shot is sounding
    float time() const;                                     // seconds into clip
    float effectiveVolume() const;                          // what reaches the output, 0..1
    size_t voiceCount() const;                              // clip and one-shots sounding now

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    VoiceId main_ = 0;
    std::shared_ptr<AudioClip> pitched_;                    // the clip at `pitch`, made at Play
    std::weak_ptr<AudioClip> pitchedFrom_;
    float pitchedAt_ = 1.0f;
    std::vector<OneShot> oneShots_;
    float lastVolume_ = -1.0f;
};

}  // namespace gw
