#pragma once
// ReCaptureIsland: the former owners' raids on the player's islands (one per sea scene).
//
//   idle    both timers negative     -> waiting, when arming finds enough held islands
//   waiting timeBeforeCapture > 0    -> raid, when the wait runs out
//   raid    timeRecapture > 0        -> idle and re-arming, when the raider is sunk
//                                       (success) or the countdown runs out (island lost)
//
// Nothing is stored: a raid in progress is forgotten with the scene, and the first wait
// applies again at each load of the sea scene.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace gw {

class GameObject;
class IslandCapturable;
class ReCaptureDefenderSpawner;
class Text;

// What the world map offers a raid: the position to mark, or none when the raid ends.
class IRecaptureMap {
public:
    virtual ~IRecaptureMap() = default;
    virtual void SetRecapturePos(const Vector3* position) = 0;   // null: no raid
};

struct ReCaptureTimeout {
    int32_t minDelay = 900;    // seconds
    int32_t maxDelay = 1020;
};

class ReCaptureIsland : public Component {
public:
    // --- editor fields ---
    TemplateRef<ReCaptureDefenderSpawner> spawnerTemplate;
    Ref<Component> map;                      // an IRecaptureMap, may be null
    int32_t minIslandsCount = 10;            // held islands before raids start
    int32_t recaptureTimeout = 300;          // seconds of a raid's countdown
    int32_t firstDelayMin = 300, firstDelayMax = 300;
    ReCaptureTimeout reCaptureTimeouts10, reCaptureTimeouts20, reCaptureTimeouts30;
    Ref<GameObject> recaptureState;          // the raid panel, may be null
    Ref<Text> timerText;                     // the countdown, may be null
    Ref<Text> targetIslandName;              // the target's name, may be null
    Action onStartRecapture;
    Action onRecaptureEnd_Failed;
    Action onRecaptureEnd_Success;

    // --- state ---
    float timeBeforeCapture = -1.0f;         // wait left; negative: not waiting
    float timeRecapture = -1.0f;             // countdown left; negative: no raid
    bool isFirstRun = true;
    int32_t displayTime = -1;                // whole seconds last written to the countdown
    std::string timerString;                 // the countdown as last written
    std::string targetIslandTitle;           // the target's title key as last written
    Ref<IslandCapturable> targetIsland;
    Ref<ReCaptureDefenderSpawner> targetSpawner;

    IslandCapturable* GetTargetIsland() const { return targetIsland.get(); }
    void OnDefenderKilled();                 // the raider was sunk: success

    static int32_t CountHeldIslands();       // islands whose actual faction is the player's
    float DrawWaitingTime();                 // the next wait, by held islands (clears isFirstRun)

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine Arming();
    void BeginArming();
    void StartRaid();
    void LoseIsland();
    void EndRaid();
    void ShowPanel(bool show);
    void SetMapPos(const Vector3* pos);
    EventToken capturedToken_ = 0;
    RoutineHandle arming_;
};

}  // namespace gw
