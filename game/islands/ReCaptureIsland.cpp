#include "game/islands/ReCaptureIsland.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Difficulty.h"
#include "game/core/IngameTime.h"
#include "game/localisation/LocalizedText.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ReCaptureDefenderSpawner.h"

namespace gw {

int32_t ReCaptureIsland::CountHeldIslands() {
    Faction* player = IslandCapturable::PlayersFaction();
    int32_t n = 0;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList())
        if (i->GetActualFaction() == player) ++n;
    return n;
}

float ReCaptureIsland::DrawWaitingTime() {
    if (isFirstRun) {
        isFirstRun = false;
        return Difficulty::RaidWait(static_cast<float>(Random::Range(firstDelayMin, firstDelayMax)));   // min when both are equal
    }
    const int32_t n = CountHeldIslands();
    const ReCaptureTimeout* a = &reCaptureTimeouts30;
    const ReCaptureTimeout* b = &reCaptureTimeouts30;
    float t = 0.0f;
    if (n < 20) {
        a = &reCaptureTimeouts10;
        b = &reCaptureTimeouts20;
        t = static_cast<float>(n - 10) / 10.0f;
    } else if (n < 30) {
        a = &reCaptureTimeouts20;
        b = &reCaptureTimeouts30;
        t = static_cast<float>(n - 20) / 10.0f;
    }
    const float lo = Mathf::Lerp(static_cast<float>(a->minDelay), static_cast<float>(b->minDelay), t);
    const float hi = Mathf::Lerp(static_cast<float>(a->maxDelay), static_cast<float>(b->maxDelay), t);
    return Difficulty::RaidWait(Random::Range(lo, hi));   // the chosen difficulty stretches or shortens it
}

void ReCaptureIsland::OnEnable() {
    capturedToken_ = IslandCapturable::onGlobalIslandCaptured().Subscribe([this](IslandCapturable*) { BeginArming(); });
    BeginArming();
}

void ReCaptureIsland::OnDisable() {
    IslandCapturable::onGlobalIslandCaptured().Unsubscribe(capturedToken_);
    capturedToken_ = 0;
}

void ReCaptureIsland::BeginArming() {
    if (!gameObject().activeInHierarchy()) return;   // routines need a live object
    arming_ = StartRoutine(Arming());
}

Routine ReCaptureIsland::Arming() {
    co_await Wait::Seconds(0.1);
    // A capture can start this routine while a wait or a raid is running; that one goes on
    // untouched.
    if (timeBeforeCapture >= 0.0f || timeRecapture >= 0.0f) co_return;
    ShowPanel(false);
    if (CountHeldIslands() >= minIslandsCount) {
        timeBeforeCapture = DrawWaitingTime();
        timeRecapture = -1.0f;
    }
}

void ReCaptureIsland::Update() {
    const float dt = Time::deltaTime();
    if (timeBeforeCapture > 0.0f && timeRecapture < 0.0f) {
        timeBeforeCapture -= dt;
        if (timeBeforeCapture <= 0.0f) {
            // Set below zero before the raid starts: with no target StartRaid arms again, and
            // Arming refuses while this timer is 0 or more.
            timeBeforeCapture = -1.0f;
            StartRaid();
        }
    } else if (timeRecapture > 0.0f) {
        timeRecapture -= dt;
        if (timeRecapture <= 0.0f) {
            LoseIsland();
            // LoseIsland has set the timer to -1, which must not reach the display below.
            return;
        }
        const int32_t shown = Mathf::RoundToInt(timeRecapture);
        if (shown != displayTime) {
            displayTime = shown;
            timerString = IngameTime::ParseTime(shown);
            if (Text* t = timerText.get()) t->text = timerString;
        }
    }
}

void ReCaptureIsland::StartRaid() {
    Faction* player = IslandCapturable::PlayersFaction();
    std::vector<IslandCapturable*> targets;
    // Targets are islands the player holds whose own faction field names another faction; one
    // whose field is the player's is never drawn.
    for (IslandCapturable* i : IslandCapturable::worldIslandsList())
        if (i->GetActualFaction() == player && i->faction.get() != player) targets.push_back(i);
    if (targets.empty()) {
        BeginArming();
        return;
    }
    IslandCapturable* target = targets[static_cast<size_t>(Random::Range(0, static_cast<int>(targets.size())))];
    targetIsland = target;
    timeRecapture = static_cast<float>(recaptureTimeout);
    ShowPanel(true);
    targetIslandTitle = target->IslandTitle;
    LocalizedText::Set(targetIslandName.get(), targetIslandTitle);
    const Vector3 centre = target->GetZoneCenter();
    if (spawnerTemplate) {
        ReCaptureDefenderSpawner* s = spawnerTemplate.Instantiate(centre, Quat::Identity(), &target->transform());
        targetSpawner = s;
        if (s) s->Init(this, target);
    }
    SetMapPos(&centre);
    onStartRecapture.Raise();
}

void ReCaptureIsland::OnDefenderKilled() {
    // Listeners run while targetIsland and the spawner are still set; EndRaid clears them
    // afterwards.
    onRecaptureEnd_Success.Raise();
    timeRecapture = -1.0f;
    EndRaid();
}

void ReCaptureIsland::LoseIsland() {
    if (IslandCapturable* t = targetIsland.get()) t->SetUncaptured();
    onRecaptureEnd_Failed.Raise();
    timeRecapture = -1.0f;
    EndRaid();
}

void ReCaptureIsland::EndRaid() {
    ShowPanel(false);
    if (ReCaptureDefenderSpawner* s = targetSpawner.get()) {
        // The arrow hangs on the player's ship, not under the spawner, so DeInit has to remove it.
        s->DeInit();
        Destroy(&s->gameObject());
    }
    targetSpawner = nullptr;
    targetIsland = nullptr;
    SetMapPos(nullptr);
    BeginArming();
}

void ReCaptureIsland::ShowPanel(bool show) {
    if (GameObject* p = recaptureState.get()) p->SetActive(show);
}

void ReCaptureIsland::SetMapPos(const Vector3* pos) {
    // A null map, or one without the interface, makes the cast null and the call is skipped;
    // EndRaid passes a null pos once the raid is over.
    if (auto* m = dynamic_cast<IRecaptureMap*>(map.get())) m->SetRecapturePos(pos);
}

}  // namespace gw
