#pragma once
// MusicPlayer: background music in sections. It plays the lead-in (section 0, which covers
// the time the next sections take to be made), then the intro (section 1), then sections
// from index 2 on in random order, never the same one twice in a row.
//
// A section is followed when its clip has sounded to its end: the player waits the clip's
// length in real time and then for the voice to end, so a pause or slow motion never
// leaves a gap or a pile-up, and music keeps playing under the pause window.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/environment/MusicClip.h"

namespace gw {

class AudioSource;

class MusicPlayer : public Component {
public:
    std::vector<std::shared_ptr<MusicClip>> MusicSections;   // 0 lead-in, 1 intro, 2.. sections
    bool playIntro = true;
    Ref<AudioSource> audioSource;                            // null: the source on this object
    int32_t lastPlayed = -1;                                 // the section index last played
    bool preloadBufferActive = true;

    // The next section after `last` among `count` clips (sections from 2 on): a uniform pick,
    // drawn again while it equals `last`. With a single section it is that one.
    static int32_t PickSection(int32_t count, int32_t last);

    void Start() override;
    void Update() override;   // makes the next clips a little at a time

private:
    Routine PlayAll();
    Routine PlayOne(std::shared_ptr<MusicClip> clip, bool logIt);
    std::shared_ptr<MusicClip> current_;   // the clip being waited for or played
    double startedAt_ = 0.0;               // real time its play began
};

}  // namespace gw
