/*
 * Plays rewarded advertisements offline as a state machine that Tick moves on. LoadAd and Show
 * only record a phase in the advertisement's AdState, and a later Tick does the timed work and
 * raises the events. Core holds what the provider and its advertisements share: the settings, the
 * card view, the list of states and the one on screen. CloseShowing is the exception to the frame
 * rule, as it raises OnAdClosed within the call.
 */
#include "engine/services/OfflineAds.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace gw {

bool ParseOfflineAdsMode(const std::string& text, OfflineAdsMode& out) {
    if (text == "ok") out = OfflineAdsMode::Succeed;
    else if (text == "fail-load") out = OfflineAdsMode::FailToLoad;
    else if (text == "fail-show") out = OfflineAdsMode::FailToShow;
    else return false;
    return true;
}

OfflineAdsSettings OfflineAdsSettings::FromEnvironment() {
    OfflineAdsSettings s;
    // An unset or empty variable keeps the default mode without a warning.
    if (const char* v = std::getenv("GULLWAKE_ADS"); v && *v && !ParseOfflineAdsMode(v, s.mode))
        Log::Warning("GULLWAKE_ADS='{0}' is not ok, fail-load or fail-show; advertisements play normally", v);
    return s;
}

// --- the provider's state, shared with its advertisements so either may go first ---

namespace {
// A full play goes Idle, Loading, Loaded, Opening, Showing, Done. Tick acts on Loading,
// ShowFailing, Opening and Showing; the other phases wait for a call or are finished.
enum class AdPhase { Idle, Loading, Loaded, LoadFailed, ShowFailing, Opening, Showing, Done, Destroyed };
}  // namespace

class OfflineRewardedAd;

// Kept apart from the advertisement object so that Tick can go on holding a state whose object a
// callback has just deleted. The owner pointer does not own; Destroy clears it.
struct AdState {
    OfflineRewardedAd* owner = nullptr;   // null once the advertisement object is gone
    AdPhase phase = AdPhase::Idle;
    double dueAt = 0.0;                   // real time: the load answers, or the countdown ends
    std::string error;                    // of a failure about to be reported
};

struct OfflineAdsService::Core {
    OfflineAdsSettings settings;
    RequestConfiguration config;
    Ref<Component> card;                  // an ISponsoredCard
    std::vector<std::shared_ptr<AdState>> ads;
    std::shared_ptr<AdState> showing;     // the advertisement whose card is up
    std::function<void(const InitializationStatus&)> initDone;
    bool initPending = false;
    int initializeCount = 0;
    Ref<Component> clock;

    // Null when no card is set, so callers test the result each time.
    ISponsoredCard* view() const { return dynamic_cast<ISponsoredCard*>(card.get()); }
};

namespace {
double Now() { return Time::realtimeSinceStartupD(); }

// Calls the provider's Tick once per frame, on real time, from the persistent scene.
class OfflineAdsClock : public Component {
public:
    void Update() override {
        // The provider is looked up every frame rather than remembered, so the clock does nothing
        // while another kind of provider is installed.
        if (OfflineAdsService* s = OfflineAds()) s->Tick();
    }
};
}  // namespace

class OfflineRewardedAd : public IRewardedAd {
public:
    OfflineRewardedAd(std::shared_ptr<OfflineAdsService::Core> core, std::string unit)
        : core_(std::move(core)), state_(std::make_shared<AdState>()), unit_(std::move(unit)) {
        state_->owner = this;
        core_->ads.push_back(state_);
    }
    // An advertisement deleted without a call to Destroy still leaves the list and takes its card
    // down. After an earlier Destroy this one returns at once.
    ~OfflineRewardedAd() override { Destroy(); }

    void LoadAd(const AdRequest&) override {
        if (state_->phase == AdPhase::Destroyed) return;
        state_->phase = AdPhase::Loading;
        // Only the due time is set here. A load asked for at 10.0 with loadSeconds 0.6 is answered
        // by the first Tick at about 10.6 or later; calling again before that starts the wait
        // afresh.
        state_->dueAt = Now() + core_->settings.loadSeconds;
    }
    bool IsLoaded() const override { return state_->phase == AdPhase::Loaded; }

    void Show() override {
        if (state_->phase == AdPhase::Destroyed) return;
        std::string error;
        // The first reason that applies is the one reported. It is stored in the state, and the
        // next Tick raises OnAdFailedToShow with it.
        if (state_->phase != AdPhase::Loaded) error = "The advertisement is not loaded";
        else if (core_->settings.mode == OfflineAdsMode::FailToShow) error = "The offline provider is set to fail to show";
        else if (core_->showing) error = "Another advertisement is on screen";
        else if (!core_->view()) error = "Nothing here can show an advertisement";
        if (!error.empty()) {
            state_->phase = AdPhase::ShowFailing;
            state_->error = error;
            return;
        }
        state_->phase = AdPhase::Opening;
        // The screen is claimed now, though the card opens on the next Tick, so a second
        // advertisement shown in the same frame is refused.
        core_->showing = state_;
    }

    void Destroy() override {
        if (state_->phase == AdPhase::Destroyed) return;
        if (core_->showing == state_) {
            // Cleared before CloseCard, so the provider already reports nothing showing if the
            // view asks. No close event is raised on this path.
            core_->showing = nullptr;
            if (ISponsoredCard* v = core_->view()) v->CloseCard();
        }
        state_->phase = AdPhase::Destroyed;
        // Tick may be walking a snapshot that still contains this state; the null owner makes it
        // pass over the entry.
        state_->owner = nullptr;
        auto& ads = core_->ads;
        ads.erase(std::remove(ads.begin(), ads.end(), state_), ads.end());
    }

private:
    std::shared_ptr<OfflineAdsService::Core> core_;
    std::shared_ptr<AdState> state_;
    std::string unit_;
};

OfflineAdsService::OfflineAdsService(OfflineAdsSettings s) : core_(std::make_shared<Core>()) { core_->settings = s; }

OfflineAdsService::~OfflineAdsService() {
    // Advertisements that outlive the provider keep its state alive but get no more frames.
    core_->showing = nullptr;
}

OfflineAdsSettings& OfflineAdsService::settings() { return core_->settings; }

void OfflineAdsService::EnsureClock() {
    // One clock serves the provider and all its advertisements, so later calls keep the one
    // already built.
    if (core_->clock) return;
    SceneManager::BuildPersistent(
        [this] { core_->clock = GameObject::Create("OfflineAdsClock")->AddComponent<OfflineAdsClock>(); });
}

void OfflineAdsService::Initialize(std::function<void(const InitializationStatus&)> done) {
    ++core_->initializeCount;
    core_->initDone = std::move(done);
    core_->initPending = true;   // answered on the next frame, as a real service would later
    EnsureClock();
}

void OfflineAdsService::SetRequestConfiguration(const RequestConfiguration& config) { core_->config = config; }
const RequestConfiguration& OfflineAdsService::requestConfiguration() const { return core_->config; }
int OfflineAdsService::initializeCount() const { return core_->initializeCount; }

std::unique_ptr<IRewardedAd> OfflineAdsService::CreateRewardedAd(const std::string& adUnitId) {
    // Loads and shows are answered only from Tick, so the clock must exist even if Initialize was
    // never called.
    EnsureClock();
    return std::make_unique<OfflineRewardedAd>(core_, adUnitId);
}

void OfflineAdsService::SetCard(Component* card) {
    if (card && !dynamic_cast<ISponsoredCard*>(card)) {
        Log::Warning("The sponsored card view does not show cards; advertisements cannot be shown");
        // A component of the wrong kind counts as no card: the previous card is dropped too, and
        // Show then fails for want of a view.
        card = nullptr;
    }
    core_->card = card;
}

Component* OfflineAdsService::card() const { return core_->card.get(); }
bool OfflineAdsService::IsShowing() const { return core_->showing != nullptr; }

double OfflineAdsService::SecondsLeft() const {
    const auto& s = core_->showing;
    // Between Show and the Tick that opens the card this is 0 although IsShowing is already true,
    // because dueAt still holds the load's time in the Opening phase.
    return s && s->phase == AdPhase::Showing ? std::max(0.0, s->dueAt - Now()) : 0.0;
}

void OfflineAdsService::CloseShowing() {
    // The local copy keeps the state alive once showing is cleared. With showing empty before
    // CloseCard and the event run, a nested CloseShowing returns at once, and a handler may show
    // another advertisement.
    std::shared_ptr<AdState> s = core_->showing;
    if (!s) return;
    core_->showing = nullptr;
    if (ISponsoredCard* v = core_->view()) v->CloseCard();
    s->phase = AdPhase::Done;
    if (s->owner) s->owner->OnAdClosed.Raise();   // closed early: no reward
}

void OfflineAdsService::Tick() {
    std::shared_ptr<Core> core = core_;   // a callback may replace the provider
    if (core->initPending) {
        // The flag is cleared and the callback moved out before it runs, so done may itself call
        // Initialize and be answered on a later Tick.
        core->initPending = false;
        auto done = std::move(core->initDone);
        if (done) done(InitializationStatus{"offline provider ready"});
    }
    const double now = Now();
    // A snapshot: callbacks may create or destroy advertisements while we walk.
    std::vector<std::shared_ptr<AdState>> ads = core->ads;
    for (const std::shared_ptr<AdState>& s : ads) {
        // Catches an advertisement destroyed by a callback earlier in this same walk.
        if (!s->owner) continue;
        switch (s->phase) {
            case AdPhase::Loading:
                // The small tolerance lets a time that misses dueAt only by floating-point
                // rounding count as reached, rather than waiting another frame.
                if (now + 1e-9 < s->dueAt) break;
                if (core->settings.mode == OfflineAdsMode::FailToLoad) {
                    s->phase = AdPhase::LoadFailed;
                    s->owner->OnAdFailedToLoad.Raise(AdError{"No fill: the offline provider is set to fail to load"});
                } else {
                    s->phase = AdPhase::Loaded;
                    s->owner->OnAdLoaded.Raise();
                }
                break;
            case AdPhase::ShowFailing:
                s->phase = AdPhase::Done;   // a failed show is not tried again
                s->owner->OnAdFailedToShow.Raise(AdError{s->error});
                break;
            case AdPhase::Opening: {
                s->phase = AdPhase::Showing;
                // The countdown starts when the card opens, not when Show was called, so the
                // player gets its full length.
                s->dueAt = now + core->settings.countdownSeconds;
                if (ISponsoredCard* v = core->view()) v->OpenCard(core->settings.countdownSeconds);
                // OpenCard runs the game's view, which may destroy the advertisement, so the owner
                // is tested again.
                if (s->owner) s->owner->OnAdOpening.Raise();
                break;
            }
            case AdPhase::Showing: {
                const double left = s->dueAt - now;
                // With a card opened at 20.0 and a countdown of 5, a Tick at 24.5 passes 0.5 to
                // the view, and one at 25.0 falls through to the reward.
                if (left > 1e-9) {
                    if (ISponsoredCard* v = core->view()) v->SetSecondsLeft(left);
                    break;
                }
                // Watched to the end: the reward, then the card goes.
                s->phase = AdPhase::Done;
                // The screen is freed before the events go out, so a handler can show another
                // loaded advertisement straight away.
                if (core->showing == s) core->showing = nullptr;
                if (ISponsoredCard* v = core->view()) v->CloseCard();
                if (s->owner) s->owner->OnUserEarnedReward.Raise(AdReward{1.0, "reward"});
                // Tested once more because the reward's handler may call Destroy, after which no
                // close event may follow.
                if (s->owner) s->owner->OnAdClosed.Raise();
                break;
            }
            default:
                break;
        }
    }
}

namespace {
struct AdsSlot {
    std::unique_ptr<IAdsService> service;
};
}  // namespace

IAdsService& Advertising::Service() {
    AdsSlot& s = RunState<AdsSlot>();
    // Built on first use, so the environment is read then. After SetService(null) the slot is
    // empty and the next call builds a new offline provider.
    if (!s.service) s.service = std::make_unique<OfflineAdsService>(OfflineAdsSettings::FromEnvironment());
    return *s.service;
}

void Advertising::SetService(std::unique_ptr<IAdsService> service) { RunState<AdsSlot>().service = std::move(service); }

// Goes through Service, so asking for the offline provider also creates it when none is set.
OfflineAdsService* OfflineAds() { return dynamic_cast<OfflineAdsService*>(&Advertising::Service()); }

}  // namespace gw
