/*
 * Checks how the players choose and change clips, how the battle counter swaps calm and battle
 * music, and what the rendered scores contain. The tests step the world frame by frame and note
 * clip names, volumes and events as they go. The section player and the volume glides run on real
 * time, so they go on at time scale zero. Battle music runs from counter to event to volume: a
 * hostile ship raises the counter and its end lowers it, a change between 0 and 1 from one frame
 * to the next raises an event, and the two volumes glide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "game/GameSetup.h"
#include "game/ai/ControlledByAI.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/ship/ShipMovement.h"
#include "game/templates/SeaShips.h"
#include "game/art/Music.h"
#include "game/environment/AudioSourceVolumeSwitcher.h"
#include "game/environment/BattleMusicPlayer.h"
#include "game/environment/MusicClip.h"
#include "game/environment/MusicPlayList.h"
#include "game/environment/MusicPlayer.h"
#include "game/environment/PeriodicalSound.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Silence with a name, by which the tests recognise it. At 1000 samples a second, half a second
// takes 500 samples.
std::shared_ptr<MusicClip> Quiet(const std::string& name, float seconds) {
    std::vector<float> v(static_cast<size_t>(seconds * 1000.0f), 0.0f);
    return MusicClip::FromClip(AudioClip::FromSamples(name, std::move(v), 1, 1000));
}

TEST(MusicPlayer, SectionsNeverRepeatTheLastOne) {
    struct Case {
        uint64_t seed;
        int32_t count;
    };
    // A count of 4 leaves indexes 2 and 3, which must then alternate; 12 leaves ten to choose
    // from.
    for (const Case& c : {Case{1, 4}, Case{7, 4}, Case{99, 5}, Case{12345, 7}, Case{3, 12}}) {
        TestWorld world(c.seed);
        std::set<int32_t> seen;
        // -1 is no section at all, so the first pick has nothing to avoid.
        int32_t last = -1;
        for (int k = 0; k < 400; ++k) {
            int32_t i = MusicPlayer::PickSection(c.count, last);
            // Indexes 0 and 1 are the lead-in and the intro, which must not come back among the
            // sections.
            ASSERT_GE(i, 2);
            ASSERT_LT(i, c.count);
            ASSERT_NE(i, last) << "seed " << c.seed << " step " << k;
            seen.insert(i);
            last = i;
        }
        EXPECT_EQ(static_cast<int32_t>(seen.size()), c.count - 2) << "seed " << c.seed;   // every section comes round
    }
    TestWorld world;
    EXPECT_EQ(MusicPlayer::PickSection(3, 2), 2);   // one section: it again, never stuck
    // With no section after the intro, the last clip of the list comes back: index 1 of 2, and
    // below index 0 of 1.
    EXPECT_EQ(MusicPlayer::PickSection(2, 1), 1);
    EXPECT_EQ(MusicPlayer::PickSection(1, 0), 0);
}

TEST(MusicPlayer, PlaysLeadInThenIntroThenSectionsAndKeepsPlayingThroughThePause) {
    TestWorld world(5);
    GameObject* go = GameObject::CreateInactive("Music");
    auto* src = go->AddComponent<AudioSource>();
    go->AddComponent<MusicPlayer>([&](MusicPlayer& m) {
        // The place in the list gives the role: lead-in, intro, then the sections to pick from.
        m.MusicSections = {Quiet("leadin", 0.5f), Quiet("intro", 0.5f), Quiet("A", 0.5f), Quiet("B", 0.5f)};
    });
    go->SetActive(true);
    std::vector<std::string> order;
    // Six seconds at 60 frames a second. The pause falls at about 1.7 s, in the fourth clip, so
    // the clips after it must start while the game stands still.
    for (int f = 0; f < 60 * 6; ++f) {
        if (f == 100) Time::SetTimeScale(0.0f);   // paused: the music goes on
        world.Advance(1);
        // Notes a clip when the name changes. This misses none, because a section is not played
        // twice running while there are two to pick from.
        if (src->clip && (order.empty() || order.back() != src->clip->name())) order.push_back(src->clip->name());
    }
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order[0], "leadin");
    EXPECT_EQ(order[1], "intro");
    for (size_t i = 2; i < order.size(); ++i) EXPECT_TRUE(order[i] == "A" || order[i] == "B") << order[i];
    EXPECT_FALSE(Log::Contains("Playing clip: leadin"));
    EXPECT_TRUE(Log::Contains("Playing clip: intro"));
    // Twelve clips of half a second in six seconds: none waited for the paused game clock.
    EXPECT_GE(order.size(), 10u);

    // A player without sections reports this in the log once it starts.
    GameObject* empty = GameObject::Create("Empty");
    empty->AddComponent<AudioSource>();
    empty->AddComponent<MusicPlayer>();
    world.Advance(1);
    EXPECT_TRUE(Log::Contains("Please add music segments!"));
}

TEST(MusicPlayList, PlaysAShuffledOrderOfEveryClipInTurn) {
    TestWorld world(11);
    GameObject* go = GameObject::CreateInactive("List");
    auto* src = go->AddComponent<AudioSource>();
    auto* list = go->AddComponent<MusicPlayList>([&](MusicPlayList& l) {
        l.playlist = {Quiet("a", 0.3f), Quiet("b", 0.3f), Quiet("c", 0.3f), Quiet("d", 0.3f)};
    });
    go->SetActive(true);
    std::multiset<std::string> order;
    // clips is filled as the object is activated, so it can be read before the first frame.
    for (auto& c : list->clips) order.insert(c->name());
    EXPECT_EQ(order, (std::multiset<std::string>{"a", "b", "c", "d"}));   // a permutation
    std::vector<std::string> played;
    for (int f = 0; f < 60 * 3; ++f) {
        world.Advance(1);
        if (src->clip && (played.empty() || played.back() != src->clip->name())) played.push_back(src->clip->name());
    }
    ASSERT_GE(played.size(), 8u);
    // Ten clips of 0.3 s fit into three seconds, enough for two rounds of four. The second round
    // must repeat the first, so the order is not shuffled anew between them.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(played[i], list->clips[i % 4]->name());   // in turn, round and round
}

TEST(BattleMusicPlayer, RaisesOnTheFirstShipInAndTheLastOut) {
    TestWorld world;
    auto* b = GameObject::Create("Battle")->AddComponent<BattleMusicPlayer>();
    int up = 0, down = 0;
    b->onChangedFromZeroToOne.Subscribe([&] { ++up; });
    b->onChangedFromOneToZero.Subscribe([&] { ++down; });
    struct Step {
        // A pointer to the method to call, so that the table can list the calls; up and down are
        // the totals expected after the step.
        void (BattleMusicPlayer::*op)();
        int up, down;
    };
    // The counter runs 1, 2, 1, 0: the first step raises one event and the last step the other,
    // while the steps through 2 raise none.
    const Step steps[] = {{&BattleMusicPlayer::IncCounter, 1, 0}, {&BattleMusicPlayer::IncCounter, 1, 0},
                          {&BattleMusicPlayer::DecCounter, 1, 0}, {&BattleMusicPlayer::DecCounter, 1, 1}};
    for (const Step& s : steps) {   // one a frame
        (b->*s.op)();
        world.Advance(1);
        EXPECT_EQ(up, s.up);
        EXPECT_EQ(down, s.down);
    }
    EXPECT_TRUE(Log::Contains("BattleMusicCounter. Inc to: 2"));
    EXPECT_EQ(Log::Count("BattleMusicCounter: 0 -> 1"), 1);

    b->IncCounter();   // 0 -> 2 within one frame: no event
    // The counter is compared from frame to frame, and 0 -> 2 is not 0 -> 1. The same holds for 2
    // -> 0 below, so both totals stay at 1.
    b->IncCounter();
    world.Advance(1);
    b->DecCounter();
    b->DecCounter();
    world.Advance(1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);

    b->DecCounter();   // below nothing: stays 0 and warns
    EXPECT_EQ(b->counter, 0);
    EXPECT_TRUE(Log::Contains("Battle music Counter < 0!"));
    world.Advance(1);

    b->IncCounter();
    world.Advance(1);
    EXPECT_EQ(up, 2);
    // Reset and increment fall into one frame: the counter was 1 before and is 1 after, so no end
    // of battle is seen. The delayed reset then takes it to 0 within the 0.3 s, and the event
    // follows.
    b->ForceResetCounter();
    b->IncCounter();   // a late increment of the same moment
    world.Advance(1);
    EXPECT_EQ(down, 1);
    world.AdvanceSeconds(0.3);
    EXPECT_EQ(b->counter, 0);   // wiped by the delayed reset, which ends the battle
    EXPECT_EQ(down, 2);
    EXPECT_TRUE(Log::Contains("BattleMusicCounter: delayed reset"));
}

TEST(AudioSourceVolumeSwitcher, GlidesAtOneAndAHalfPerRealSecondAlsoInPause) {
    TestWorld world;
    GameObject* go = GameObject::CreateInactive("Music");
    auto* src = go->AddComponent<AudioSource>([](AudioSource& a) { a.volume = 0.0f; });
    auto* sw = go->AddComponent<AudioSourceVolumeSwitcher>();
    go->SetActive(true);
    world.Advance(1);
    Time::SetTimeScale(0.0f);
    sw->SwitchVolumeToHigh();
    int frames = 0;
    // The limit of 200 frames ends the loop if the volume does not rise.
    while (src->volume < 1.0f && frames < 200) {
        world.Advance(1);
        ++frames;
    }
    // 1 / 1.5 = 0.667 s, or 40 frames, give or take two.
    EXPECT_NEAR(frames / 60.0, 2.0 / 3.0, 2.0 / 60.0);
    world.AdvanceSeconds(0.2);
    sw->SwitchVolumeToLow();
    // 0.2 s at 1.5 a second takes off 0.3. The way back needs as long, so 0.5 s is ample, unless
    // the old glide were still pulling the other way.
    world.AdvanceSeconds(0.2);
    sw->SwitchVolumeToHigh();   // a new switch replaces the running one
    world.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(src->volume, 1.0f);
}

TEST(PeriodicalSound, PlaysAtRandomIntervalsWithinItsPeriod) {
    TestWorld world(3);
    GameObject* go = GameObject::CreateInactive("Buoy");
    auto* src = go->AddComponent<AudioSource>([](AudioSource& a) { a.clip = AudioClip::FromSamples("bell", std::vector<float>(100, 0.1f), 1, 1000); });
    auto* p = go->AddComponent<PeriodicalSound>([](PeriodicalSound& s) {
        s.periodMin = 2.0f;
        s.periodMax = 3.0f;
    });
    std::vector<double> at;
    // Subscribed before activation, so that the first sound is caught too.
    p->onSound.Subscribe([&] { at.push_back(Time::timeD()); });
    go->SetActive(true);
    world.AdvanceSeconds(30.0);
    // Thirty seconds hold 10 to 15 intervals of 2 to 3 s; the lower bound lets one fall past the
    // end.
    ASSERT_GE(at.size(), 9u);
    ASSERT_LE(at.size(), 15u);
    // Starting from 0, the first sound must also wait a full interval. The slack of 0.02 s covers
    // one frame of 1/60 s.
    double prev = 0.0;
    for (double t : at) {
        EXPECT_GE(t - prev, 2.0 - 0.02);
        EXPECT_LE(t - prev, 3.0 + 0.02);
        prev = t;
    }
    (void)src;
    GameObject* mute = GameObject::Create("NoSource");
    int rung = 0;
    // With a period of 0.1 s, about ten sounds would fall into the second below if the component
    // played without a source.
    mute->AddComponent<PeriodicalSound>([](PeriodicalSound& s) { s.periodMin = s.periodMax = 0.1f; })->onSound.Subscribe([&] { ++rung; });
    world.AdvanceSeconds(1.0);
    EXPECT_EQ(rung, 0);   // no audio source: nothing
}

// In the sea scene a hostile ship that comes near brings the battle music up and the calm
// music down; when it is gone they swap back.
TEST(BattleMusic, FollowsAHostileShipNearThePlayerInTheSeaScene) {
    TestWorld world{21};
    std::string error;
    // Registration comes first, then the content, and last the scene that is built from them.
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(5);
    GameObject* player = SceneInfo::player();
    ASSERT_NE(player, nullptr);
    auto* calm = GameObject::Find("Music")->GetComponent<AudioSource>();
    auto* battle = GameObject::Find("BattleMusic")->GetComponent<AudioSource>();
    ASSERT_NE(calm, nullptr);
    ASSERT_NE(battle, nullptr);
    // The scene sets the calm music's volume, so its full level is read here and must be reached
    // again at the end.
    const float calmVolume = calm->volume;
    EXPECT_FLOAT_EQ(battle->volume, 0.0f);

    Vector3 near = player->transform().position() + Vector3(90.0f, 0.0f, 0.0f);
    GameObject* pirate = Instantiate(*Templates::Find(SeaShips::kPirate), near, Quat::Identity());
    // Without its AI and movement the pirate does not sail off or closer, so the counter changes
    // because it appears and because it sinks.
    pirate->GetComponent<ControlledByAI>()->SetEnabled(false);
    pirate->GetComponent<ShipMovement>()->SetEnabled(false);
    // One second leaves room for a glide of up to two thirds of a second.
    world.AdvanceSeconds(1.0);
    EXPECT_TRUE(Log::Contains("BattleMusicCounter: 0 -> 1"));
    EXPECT_GT(battle->volume, 0.5f);
    EXPECT_LT(calm->volume, calmVolume * 0.5f);

    pirate->GetComponent<DamageReciever>()->RecieveDamage(1e6f, true);   // sunk
    world.AdvanceSeconds(1.0);
    EXPECT_TRUE(Log::Contains("BattleMusicCounter: 1 -> 0"));
    EXPECT_FLOAT_EQ(battle->volume, 0.0f);
    EXPECT_FLOAT_EQ(calm->volume, calmVolume);
}

// The music as a listener would judge it: every section starts and ends in silence, lasts
// whole bars, never clips, and the sections sit at about one loudness; the battle loop
// joins itself without a step. Making a score note by note gives the same samples.
TEST(Music, SectionsAreWholeBarsSilentAtTheirEndsAndNeverClip) {
    std::vector<Music::Score> scores = Music::CalmSections();
    ASSERT_GE(scores.size(), 6u);   // lead-in, intro and at least four sections
    // Appended last, so that the calm scores keep their indexes, which scores[2] further down
    // relies on.
    scores.push_back(Music::BattleTheme());
    std::vector<double> sectionRms;
    for (const Music::Score& s : scores) {
        std::vector<float> v = Music::Render(s);
        ASSERT_EQ(v.size(), s.frames()) << s.name;
        EXPECT_EQ(std::fmod(s.beats, 4.0f), 0.0f) << s.name;
        double peak = 0, sum = 0, maxStep = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            // Checked before the sums, because NaN makes the comparison inside std::max false and
            // would leave the peak unchanged and the fault unseen.
            ASSERT_TRUE(std::isfinite(v[i])) << s.name;
            peak = std::max(peak, static_cast<double>(std::abs(v[i])));
            sum += static_cast<double>(v[i]) * v[i];
            if (i) maxStep = std::max(maxStep, static_cast<double>(std::abs(v[i] - v[i - 1])));
        }
        // -3 dBFS is 10^(-3/20), about 0.708 of full scale.
        EXPECT_LT(peak, 0.71) << s.name << ": louder than -3 dBFS";   // headroom, far from the clamp
        if (s.ring) {
            // A looped score runs from its last sample into its first, so that jump may be no
            // bigger than the biggest one between neighbours inside the score.
            EXPECT_LE(std::abs(v.back() - v.front()), maxStep) << s.name << ": the loop's seam steps";
        } else {
            EXPECT_LT(std::abs(v.front()), 1e-3f) << s.name;
            EXPECT_LT(std::abs(v.back()), 1e-3f) << s.name;
        }
        // Searching backwards from position 0 tests for the prefix. Lead-in and intro stay out of
        // the comparison of loudness, which covers the calm sections alone.
        if (s.name.rfind("calm_", 0) == 0 && s.name != "calm_leadin" && s.name != "calm_intro")
            sectionRms.push_back(20.0 * std::log10(std::sqrt(sum / static_cast<double>(v.size()))));
    }
    ASSERT_GE(sectionRms.size(), 4u);
    auto [lo, hi] = std::minmax_element(sectionRms.begin(), sectionRms.end());
    // 6 dB is a factor of about two in amplitude, and the floor of -26 dB below is an RMS of about
    // 0.05.
    EXPECT_LT(*hi - *lo, 6.0) << "sections differ too much in loudness";
    EXPECT_GT(*lo, -26.0);

    // Renders one score again in small steps. The count of steps shows that the work really is
    // split up, and the result must equal the single pass exactly, sample by sample.
    Music::Renderer pieces(scores[2]);
    int steps = 0;
    while (!pieces.Step(3)) ++steps;
    EXPECT_GT(steps, 10);
    EXPECT_EQ(pieces.Take(), Music::Render(scores[2]));
}

TEST(MusicClip, IsMadeInTheOrderQueuedAndIsSilentWithoutASoundDevice) {
    TestWorld world;
    Music::Score tiny;
    tiny.name = "tiny";
    // Four beats at 120 a minute last 4 * 60 / 120 = 2 s, so the length is known from the score
    // while the clip still waits in the queue.
    tiny.bpm = 120.0f;
    tiny.beats = 4.0f;
    tiny.notes = {{Music::Voice::Bell, 0.0f, 1.0f, 81, 0.2f}};
    auto a = MusicClip::FromScore(tiny);
    auto b = MusicClip::FromScore(tiny);
    EXPECT_FALSE(a->ready());
    EXPECT_NEAR(a->length(), 2.0f, 1e-4f);   // known before it is made
    EXPECT_EQ(MusicClip::pending(), 2u);
    MusicClip::Pump(0.0);                      // the least budget still makes progress
    EXPECT_TRUE(a->ready());
    EXPECT_NEAR(a->clip()->length(), 2.0f, 0.002f);   // the silent output only needs the length
    MusicClip::Pump(10.0);
    EXPECT_TRUE(b->ready());
    EXPECT_EQ(MusicClip::pending(), 0u);
    // Made from a finished clip, it is ready without a call to Pump.
    auto c = Quiet("ready", 1.0f);
    EXPECT_TRUE(c->ready());
}

}  // namespace
}  // namespace gw
