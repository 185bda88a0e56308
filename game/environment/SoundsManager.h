#pragma once
// SoundsManager: the scene's one player of short sounds, through a single audio source.
// Combat sounds of each kind (shot, hit, splash) start at most once every 0.1 s, so a
// broadside does not pile up into noise. Reached through manager() while it lives; every
// caller checks that it exists.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class AudioClip;
class AudioSource;

class SoundsManager : public Component {
public:
    enum FireClipType : int { FCT_FIRE = 0, FCT_EXPLOSION = 1, FCT_WATER = 2 };
    static constexpr float fireSoundDelay = 0.1f;   // seconds between two sounds of one kind

    Ref<AudioSource> interface_sounds;
    std::shared_ptr<AudioClip> interface_click;
    std::shared_ptr<AudioClip> interface_window_show;
    float playedFiredSounds[3] = {0.0f, 0.0f, 0.0f};   // scene time from which each kind may sound again
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;   // clips that content names ("cannon_fire")

    static SoundsManager* manager();                 // the live manager, may be null

    void PlayOnce(const std::shared_ptr<AudioClip>& clip);                // over whatever plays
    void PlayOnce(const std::vector<std::shared_ptr<AudioClip>>* list);   // one of them at random
    void PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume);
    void PlayClick() { PlayOnce(interface_click); }
    void PlayWindowShow() { PlayOnce(interface_window_show); }
    void PlayFire(const std::shared_ptr<AudioClip>& clip, int kind);      // rate-limited by kind

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace gw
