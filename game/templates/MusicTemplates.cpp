/*
 * Builds two music objects in the scene, one calm and one for battle, and moves between them by
 * volume alone: the handlers stop neither source. BattleNearPlayer is given the BattleMusicPlayer
 * counter, whose two events drive a pair of AudioSourceVolumeSwitchers in opposite directions. The
 * sources and switches must exist before the handlers at the end are subscribed, since those
 * capture references to them.
 */
#include "game/templates/MusicTemplates.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/art/Music.h"
#include "game/environment/AudioSourceVolumeSwitcher.h"
#include "game/environment/BattleMusicPlayer.h"
#include "game/environment/BattleNearPlayer.h"
#include "game/environment/MusicClip.h"
#include "game/environment/MusicPlayList.h"
#include "game/environment/MusicPlayer.h"

namespace gw {
namespace {
// The calm theme drops to 0.08 in a battle, so it stays faintly present, while the battle theme
// has 0 as its low level.
constexpr float kCalmVolume = 0.45f, kCalmUnderBattle = 0.08f, kBattleVolume = 0.55f;
}  // namespace

BattleMusicPlayer* MusicTemplates::Build() {
    // The clips are queued now and made a little each frame once the scene runs, lead-in first.
    std::vector<std::shared_ptr<MusicClip>> sections;
    for (const Music::Score& s : Music::CalmSections()) sections.push_back(MusicClip::FromScore(s));
    std::shared_ptr<MusicClip> battle = MusicClip::FromScore(Music::BattleTheme());

    GameObject* calm = GameObject::Create("Music");
    auto* calmSource = calm->AddComponent<AudioSource>([](AudioSource& a) {
        a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Music");
        a.volume = kCalmVolume;
    });
    calm->AddComponent<MusicPlayer>([&](MusicPlayer& m) {
        m.MusicSections = sections;
        m.audioSource = calmSource;
    });
    auto* calmSwitch = calm->AddComponent<AudioSourceVolumeSwitcher>([&](AudioSourceVolumeSwitcher& v) {
        v.volumeHigh = kCalmVolume;
        v.volumeLow = kCalmUnderBattle;
        v.audioSource = calmSource;
    });

    GameObject* fight = GameObject::Create("BattleMusic");
    auto* battleSource = fight->AddComponent<AudioSource>([](AudioSource& a) {
        a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Music");
        // Starting at the switch's low level keeps the battle theme silent until the first event
        // raises it.
        a.volume = 0.0f;
        a.loop = true;
    });
    fight->AddComponent<MusicPlayList>([&](MusicPlayList& l) {
        l.shuffleMode = false;
        l.playlist = {battle};
        l.audioSource = battleSource;
    });
    auto* battleSwitch = fight->AddComponent<AudioSourceVolumeSwitcher>([&](AudioSourceVolumeSwitcher& v) {
        v.volumeHigh = kBattleVolume;
        v.volumeLow = 0.0f;
        v.audioSource = battleSource;
    });
    auto* counter = fight->AddComponent<BattleMusicPlayer>();
    fight->AddComponent<BattleNearPlayer>([&](BattleNearPlayer& b) { b.counter = counter; });

    // The handlers can outlive these components, so they hold Refs and test each one before using
    // it.
    Ref<AudioSourceVolumeSwitcher> calmRef(calmSwitch), battleRef(battleSwitch);
    Ref<AudioSource> battleSourceRef(battleSource);
    // If a new battle begins while the last tune is still fading, say at volume 0.3, the test
    // against 0.05 fails and the tune carries on from where it is.
    counter->onChangedFromZeroToOne.Subscribe([calmRef, battleRef, battleSourceRef] {
        // A battle that starts from silence starts the tune from its first bar.
        if (battleSourceRef && battleSourceRef->volume < 0.05f && battleSourceRef->clip) battleSourceRef->Play();
        if (battleRef) battleRef->SwitchVolumeToHigh();
        if (calmRef) calmRef->SwitchVolumeToLow();
    });
    counter->onChangedFromOneToZero.Subscribe([calmRef, battleRef] {
        if (battleRef) battleRef->SwitchVolumeToLow();
        if (calmRef) calmRef->SwitchVolumeToHigh();
    });
    return counter;
}

}  // namespace gw
