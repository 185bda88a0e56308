// The settings switches are stored at once, follow their setting, and mute the mixer.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/core/PlayerSettings.h"
#include "game/debug/ScriptRunner.h"
#include "game/ui/BtnSettingsSwitcher.h"
#include "game/ui/SoundToggler.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The result of GetFloat is ignored, so db starts at 123, a value no check expects: if the
// parameter is missing and db stays untouched, the comparison with 0 or -80 fails.
float MixerDb(const char* name) {
    float db = 123.0f;
    AudioMixer::Default().GetFloat(name, db);
    return db;
}

TEST(SettingsTest, SwitchesStoreTheirSettingAndShowIt) {
    struct Case {
        BtnSettingsSwitcher::SettingsVariable variable;
        const char* key;
    };
    for (Case c : {Case{BtnSettingsSwitcher::SV_SOUND, "soundMuted"}, Case{BtnSettingsSwitcher::SV_FIREZONE, "fzrEnabled"},
                   Case{BtnSettingsSwitcher::SV_MUSIC, "musicMuted"}}) {
        // A new world for each case brings an empty store, so one switch's saved value cannot
        // decide how the next one starts.
        TestWorld world;
        GameObject* on = GameObject::Create("On");
        GameObject* off = GameObject::Create("Off");
        auto* sw = GameObject::Create("Switch")->AddComponent<BtnSettingsSwitcher>([&](BtnSettingsSwitcher& s) {
            s.settingsVariable = c.variable;
            s.btnEnabled = on;
            s.btnDisabled = off;
        });
        // With nothing stored the setting reads as false, and the switch shows that as soon as it
        // is added, without a frame being run.
        EXPECT_FALSE(on->activeSelf()) << c.key;
        EXPECT_TRUE(off->activeSelf()) << c.key;
        sw->Toggle();
        // The default of -1 tells a key that was never written from a stored 0. No frame runs
        // after Toggle, so the write has to happen inside the call.
        EXPECT_EQ(world.store().GetInt(c.key, -1), 1) << c.key;
        EXPECT_TRUE(on->activeSelf()) << c.key;
        // A change made elsewhere shows too.
        BtnSettingsSwitcher::Setting(c.variable)->SetValue(false);
        EXPECT_EQ(world.store().GetInt(c.key, -1), 0) << c.key;
        EXPECT_TRUE(off->activeSelf()) << c.key;
    }
}

TEST(SettingsTest, TheTogglerMutesItsMixerParameter) {
    TestWorld world;
    // A mixer of the test's own, passed to the toggler, keeps the check apart from the default
    // mixer that MixerDb reads.
    AudioMixer mixer;
    auto group = mixer.AddGroup("Music");
    mixer.ExposeParameter("Music", group);
    world.store().SetInt("musicMuted", 1);   // stored by an earlier run
    auto* t = GameObject::Create("Toggler")->AddComponent<SoundToggler>([&](SoundToggler& s) {
        s.settingsVariable = SoundToggler::SV_MUSIC;
        s.mixer = &mixer;
    });
    // By the end of the first frame the toggler must have applied the stored value, although the
    // setting has not changed since it was added.
    world.Advance(1);
    float db = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_EQ(db, -80.0f);
    // No frame follows, so the mixer has to be updated by the change itself: -80 dB when muted, 0
    // dB when not.
    PlayerSettings::Get().isMusicMuted.SetValue(false);
    mixer.GetFloat("Music", db);
    EXPECT_EQ(db, 0.0f);
    PlayerSettings::Get().isSoundMuted.SetValue(true);   // another setting: no effect here
    mixer.GetFloat("Music", db);
    EXPECT_EQ(db, 0.0f);
    (void)t;
}

TEST(SettingsTest, TheSeaScenesSettingsWindowMutesAndTheChoiceOutlivesTheRun) {
    {
        TestWorld world;
        // Stored values go in before the content and the scene are loaded, so that whatever reads
        // them at start finds them.
        world.store().SetInt("isStartSceneShowed", 1);   // the introduction would take the back key
        RegisterGame();
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("main"));
        world.Advance(2);
        EXPECT_EQ(MixerDb("MusicVolume"), 0.0f);
        GameObject::Find("HUD/Pause")->GetComponent<Button>()->Click();
        // Gives the pause window time to finish opening before its button is clicked; windows run
        // on real time, so this works with the game paused.
        world.AdvanceSeconds(0.6);
        GameObject::Find("Windows/PausePanel/Box/Body/SettingsButton")->GetComponent<Button>()->Click();
        world.AdvanceSeconds(0.6);
        GameObject* music = GameObject::Find("Windows/Settings/Box/Body/Music/Toggle");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(GameObject::Find("Windows/Settings/Box/Body/Music/Toggle/On"));
        music->GetComponent<Button>()->Click();
        EXPECT_TRUE(GameObject::Find("Windows/Settings/Box/Body/Music/Toggle/Off"));
        EXPECT_EQ(world.store().GetInt("musicMuted", 0), 1);
        // The choice reaches the default mixer within the click, and the sounds parameter stays at
        // 0 dB because the two settings mute separately.
        EXPECT_EQ(MixerDb("MusicVolume"), -80.0f);
        EXPECT_EQ(MixerDb("SoundsVolume"), 0.0f);
        EXPECT_NE(GameObject::Find("Windows/Settings/Box/Body/LanguageRow"), nullptr) << "room for the language";
        // The back key closes the settings, then asks to quit from the pause window.
        Input::QueueKey(Key::Escape, true);
        // The key is down for one frame and then released, which makes a single press. It closes
        // one window only, so the pause window is still listed after the wait.
        world.Advance(1);
        Input::QueueKey(Key::Escape, false);
        world.AdvanceSeconds(0.6);
        EXPECT_EQ(ScriptRunner::StateLine()["windows"], nlohmann::json::array({"PausePanel"}));
    }
    TestWorld next;
    // Each TestWorld has a new in-memory store, so nothing carries over from the block above; the
    // values an earlier run would have saved are written by hand. Sound is muted as well, to cover
    // both parameters.
    next.store().SetInt("musicMuted", 1);
    next.store().SetInt("soundMuted", 1);
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(next.LoadScene("main"));
    next.Advance(2);
    // No window was opened and no button clicked in this run, so both levels come from the stored
    // values alone.
    EXPECT_EQ(MixerDb("MusicVolume"), -80.0f);
    EXPECT_EQ(MixerDb("SoundsVolume"), -80.0f);
}

}  // namespace
}  // namespace gw
