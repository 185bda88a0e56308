// The analytics facade and its tracker, and the small components that lead out of the game:
// rating, another app or its store page, privacy and terms, the more-games button, the quit
// question and the two-state switch. The device's opener is replaced by a recorder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "game/GameSetup.h"
#include "game/ads/AnalyticsInitializator.h"
#include "game/ads/AnalyticsTracker.h"
#include "game/ads/ApplicationOpener.h"
#include "game/ads/BtnRateGame.h"
#include "game/ads/ButtonMoreGames.h"
#include "game/ads/MyCustomAnalytics.h"
#include "game/ads/PrivacyTermsProcessor.h"
#include "game/ads/QuitGameInterface.h"
#include "game/ads/SwitcherRateButton.h"
#include "game/ads/TVBoxSwitcher.h"
#include "game/core/PlayerSettings.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Writes each report down as one short line.
class RecordingAnalytics : public IAnalyticsService {
public:
    // The list is borrowed, not owned: each report is appended to it, so it must stay alive for as
    // long as this service can be called.
    explicit RecordingAnalytics(std::vector<std::string>* out) : out_(out) {}
    void SendScreen(const std::string& name) override { out_->push_back("screen " + name); }
    // Label and value are optional, and a null pointer leaves its part out. Category "upgrade",
    // action "level", no label and value 2 become "event upgrade level value=2".
    void SendEvent(const std::string& category, const std::string& action, const std::string* label,
                   const int64_t* value) override {
        std::string s = "event " + category + " " + action;
        if (label) s += " label=" + *label;
        if (value) s += fmt::format(" value={0}", *value);
        out_->push_back(s);
    }

private:
    std::vector<std::string>* out_;
};

// Each test starts with the recorder installed and the tracker template registered, but with no
// tracker yet. One appears only after an initializer has been added and a frame has run, so a test
// chooses whether its reports have a way out.
struct AnalyticsFacade : ::testing::Test {
    TestWorld world;
    std::vector<std::string> sent;
    void SetUp() override {
        Analytics::SetService(std::make_unique<RecordingAnalytics>(&sent));
        AnalyticsTracker::RegisterTemplate();
    }
    // The template lookup relies on SetUp having registered it. The object goes into the scene
    // that is current at the time of the call, which lets the scene builders below use this helper
    // too.
    AnalyticsInitializator* AddInitializer(const std::string& screen) {
        return GameObject::Create("Init")->AddComponent<AnalyticsInitializator>([&](AnalyticsInitializator& a) {
            a.trackerTemplate = Templates::Find(AnalyticsTracker::kTemplate);
            a.screenId = screen;
        });
    }
};

// With no initializer in the world, neither kind of report may reach the recorder; the log line is
// the only trace they leave.
TEST_F(AnalyticsFacade, ReportsBeforeATrackerAreDropped) {
    MyCustomAnalytics::LogEvent("island_1");
    MyCustomAnalytics::LogScreen("Parked");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Log::Contains("Analytics is null!"));
}

// A call with several name and value pairs becomes one report per pair, in the order given. The
// name turns into the action, a number goes to the value and a string to the label.
TEST_F(AnalyticsFacade, EventsAndScreensTakeTheirParametersInOrder) {
    AddInitializer("Main");
    world.Advance(1);
    ASSERT_NE(MyCustomAnalytics::tracker(), nullptr);
    // The initializer reports its own screen without being asked. The list is then cleared so that
    // the comparison below sees only the explicit calls.
    EXPECT_EQ(sent, std::vector<std::string>{"screen Main"});
    sent.clear();
    const int before = static_cast<int>(Log::Captured().size());
    // The list expected below begins with island_3, so it also proves that the empty screen sent
    // no report.
    MyCustomAnalytics::LogScreen("");
    EXPECT_EQ(static_cast<int>(Log::Captured().size()), before) << "an empty screen logs nothing";

    MyCustomAnalytics::LogEvent("island_3");
    MyCustomAnalytics::LogEvent("upgrade", "level", 2);
    MyCustomAnalytics::LogEvent("upgrade", "param", "hull");
    // Two pairs make two reports: count 5 gives "event two count value=5", then name gull gives
    // "event two name label=gull".
    MyCustomAnalytics::LogEvent("two", "count", 5, "name", std::string("gull"));
    MyCustomAnalytics::LogEvent("three", "who", std::string("crab"), "x", 1, "y", 2);
    // This call has no entry in the expected list, so it must add nothing between the last event
    // and the GoToSea screen.
    MyCustomAnalytics::LogEventStart();
    MyCustomAnalytics::LogScreen("GoToSea");
    // The comparison is exact, so order and number count as well as text. An event without
    // parameters gets the action "fire".
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "event island_3 fire",
                        "event upgrade level value=2",
                        "event upgrade param label=hull",
                        "event two count value=5",
                        "event two name label=gull",
                        "event three who label=crab",
                        "event three x value=1",
                        "event three y value=2",
                        "screen GoToSea",
                    }));
    EXPECT_TRUE(Log::Contains("Log screen: GoToSea"));
}

// Both scenes bring an initializer of their own. The second has to find the tracker the first one
// made and report through it, rather than make another.
TEST_F(AnalyticsFacade, OneTrackerServesTheWholeRun) {
    SceneManager::Register("first", [this](Scene&) { AddInitializer("Loader"); });
    SceneManager::Register("second", [this](Scene&) { AddInitializer("Main"); });
    ASSERT_TRUE(world.LoadScene("first"));
    world.Advance(2);
    AnalyticsTracker* tracker = MyCustomAnalytics::tracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(world.LoadScene("second"));
    world.Advance(2);
    EXPECT_EQ(MyCustomAnalytics::tracker(), tracker) << "the tracker outlives its scene";
    int trackers = 0;
    // Counts the persistent roots that have a tracker on or below them. A second tracker created
    // by the second scene would raise this to 2.
    for (GameObject* r : SceneManager::PersistentScene().roots()) trackers += r->GetComponentInChildren<AnalyticsTracker>(true) ? 1 : 0;
    EXPECT_EQ(trackers, 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"screen Loader", "screen Main"}));
}

// Loads the game content and puts a recorder in place of the device's opener. The handler returns
// true, so callers see each address as opened. It captures the fixture, so it may only be called
// while the test is alive.
struct Links : ::testing::Test {
    TestWorld world;
    std::vector<std::string> opened;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        Device::SetOpenHandler([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
    }
};

TEST_F(Links, RatingAnotherAppAndThePagesOpenTheirAddresses) {
    GameObject* go = GameObject::Create("Links");
    go->AddComponent<BtnRateGame>()->RateGame();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.tarnhollow.gullwake"});

    // Another app: the desktop launches nothing by package, so its store page opens.
    opened.clear();
    auto* app = go->AddComponent<ApplicationOpener>([](ApplicationOpener& a) { a.idAndroid = "com.tarnhollow.harbourlights"; });
    app->OpenUrl();
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tarnhollow.harbourlights"});
    bool warned = false;
    // rfind with position 0 matches only at the start of the line. The prefix has to stay spelled
    // exactly as the log writes it.
    for (const LogLine& l : Log::Captured()) warned |= l.text.rfind("Failed to Opeen App: ", 0) == 0;
    EXPECT_TRUE(warned);
    opened.clear();
    // The semicolon has no place in a package id. As the list was just cleared, its being empty
    // shows that the store page is not used as a fallback here either.
    app->idAndroid = "com.x;reboot";
    app->OpenUrl();
    EXPECT_TRUE(opened.empty()) << "a package id that is not one opens nothing";

    auto* pages = go->AddComponent<PrivacyTermsProcessor>();
    EXPECT_TRUE(pages->OpenURL("https://gullwake.example/privacy"));
    // Only the https address may reach the opener; the file address is refused and returns false.
    // The list checked below holds one entry, so accepting the terms opens nothing either.
    EXPECT_FALSE(pages->OpenURL("file:///etc/passwd"));
    pages->SetTermsAccepted();
    EXPECT_EQ(opened, std::vector<std::string>{"https://gullwake.example/privacy"});
}

TEST_F(Links, TheRateButtonsFollowWhetherRatingIsAllowed) {
    GameObject* rate = GameObject::Create("Rate");
    GameObject* holder = GameObject::CreateInactive("Row");
    // The row is still inactive here, so the list is complete before the switcher first runs. The
    // null entry checks that an unset button is skipped.
    holder->AddComponent<SwitcherRateButton>([&](SwitcherRateButton& s) { s.buttons = {rate, nullptr}; });
    PlayerSettings::Get().IsRateAllowed = false;
    holder->SetActive(true);
    EXPECT_FALSE(rate->activeSelf());
    // The setting is changed while the row is off, and switching it on again is what applies the
    // new value.
    holder->SetActive(false);
    PlayerSettings::Get().IsRateAllowed = true;
    holder->SetActive(true);
    EXPECT_TRUE(rate->activeSelf());
}

TEST_F(Links, TheMoreGamesButtonShowsOnceAfterTenToFifteenMinutesAtSea) {
    // Quarter-second frames keep the long waits cheap: 1000 seconds take 4000 steps.
    world.SetFrameTime(0.25);
    GameObject* host = GameObject::CreateInactive("MoreGames");
    GameObject* button = GameObject::Create("Button", &host->transform());
    GameObject* anim = GameObject::Create("Anim", &host->transform());
    auto* more = host->AddComponent<ButtonMoreGames>([&](ButtonMoreGames& m) {
        m.button = button;
        m.animations = {anim};
    });
    host->SetActive(true);
    EXPECT_GE(more->delayTime, 600.0f);
    EXPECT_LE(more->delayTime, 900.0f);
    // The button was created active, so it is the component that hides it when the host wakes.
    EXPECT_FALSE(button->activeSelf());
    // Copied because delayTime itself counts down and later holds only the time that is left.
    const float delay = more->delayTime;

    // A paused game and a disabled button keep the time that is left.
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(1000);
    EXPECT_FALSE(more->isShown());
    Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(delay - 100.0f);
    more->SetEnabled(false);
    // These 500 seconds are five times what is left, so the button would be out by now if a
    // disabled component went on counting.
    world.AdvanceSeconds(500);
    more->SetEnabled(true);
    EXPECT_FALSE(more->isShown());
    EXPECT_NEAR(more->delayTime, 100.0f, 1.0f);
    // 99 and then 2 more seconds bracket the 100 that are left, with about a second of slack for
    // frame steps on either side.
    world.AdvanceSeconds(99);
    EXPECT_FALSE(more->isShown());
    world.AdvanceSeconds(2);
    EXPECT_TRUE(more->isShown());
    EXPECT_TRUE(anim->activeSelf());

    // The animation's end retires it for good.
    more->OnAnimationEnded();
    // The whole host is switched off, not just the button.
    EXPECT_FALSE(host->activeSelf());

    // Without showAnimationOnce it comes back after a new delay; a click raises onClick and retires it.
    more->showAnimationOnce = false;
    host->SetActive(true);
    // Set after the activation, so that this short delay replaces whatever the component held by
    // then.
    more->delayTime = 5.0f;
    world.AdvanceSeconds(6);
    ASSERT_TRUE(more->isShown());
    more->OnAnimationEnded();
    EXPECT_TRUE(host->activeSelf());
    EXPECT_FALSE(more->isShown());
    // The shortest new delay is 600 seconds; the bound leaves one second of slack.
    EXPECT_GE(more->delayTime, 599.0f);
    int clicks = 0;
    more->onClick.Subscribe([&] { ++clicks; });
    // Called directly while the button is hidden again. It must still raise the event once and
    // switch the host off, even though showAnimationOnce is false.
    more->OnButtonClicked();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(host->activeSelf());
}

TEST_F(Links, TheQuitQuestionAndTheSwitch) {
    GameObject* go = GameObject::Create("Widgets");
    auto* quit = go->AddComponent<QuitGameInterface>();
    int asked = 0;
    // Nothing supplies a custom quit screen here, so the request has to come out through this
    // event, once.
    quit->onNoCustomQuitInterface.Subscribe([&] { ++asked; });
    quit->ShowQuitInterface();
    EXPECT_EQ(asked, 1);

    auto* sw = go->AddComponent<TVBoxSwitcher>();
    std::vector<std::string> raised;
    sw->onStateEnabled.Subscribe([&] { raised.push_back("on"); });
    sw->onStateDisabled.Subscribe([&] { raised.push_back("off"); });
    // The switch starts in the on state, so the first flip raises "off" and the second "on".
    sw->SwitchState();
    sw->SwitchState();
    EXPECT_EQ(raised, (std::vector<std::string>{"off", "on"}));
    go->SetActive(false);
    // Two flips bring the state back to on, while the list keeps the two entries from before.
    sw->SwitchState();
    sw->SwitchState();
    EXPECT_TRUE(sw->stateEnabled);
    EXPECT_EQ(raised.size(), 2u) << "flips while inactive raise nothing";
}

}  // namespace
}  // namespace gw
