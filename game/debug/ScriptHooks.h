#pragma once
// ScriptHooks: how scripted play reaches the game's own input paths. Each subsystem that
// owns an input path registers its hook when it comes alive (the player's stick, the
// autopilots, the window's screenshot), so the script runner stays free of game details.
// Every hook may be empty; a command whose hook is empty is reported and skipped.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace gw {

class GameObject;

struct ScriptHooks {
    // Holds the stick at a stick angle (degrees, the stick's own convention) and push (0..1)
    // by moving a finger on the stick; false when there is no stick.
    std::function<bool(float angle, float dist)> holdStick;
    std::function<void()> releaseStick;                              // lifts the finger from the stick
    // Screen point (pixels, bottom-left origin) at the centre of an interface object, if it has one.
    std::function<std::optional<Vector2>(GameObject&)> screenPointOf;
    // Autopilots: called once per frame while running; return true when finished.
    std::function<bool(Vector2 target, double elapsed)> sailTo;      // steer to (x, z)
    std::function<bool(double elapsed)> fight;                       // engage the nearest enemy
    std::function<void()> stopAutopilot;                             // the autopilot ended or was replaced
    std::function<bool(const std::string& path)> screenshot;         // window only
    // The virtual game controller: a button (value 1 down, 0 up) or an axis (-1..1, triggers
    // 0..1) by its SDL name. Empty: scripted pad input goes straight to the engine's pad events.
    std::function<bool(const std::string& control, float value)> pad;
    // Adds fields to a state line; several subsystems may add theirs.
    std::vector<std::function<void(nlohmann::json&)>> stateFields;
    std::function<nlohmann::json()> islands;                         // the islands line
    // The parking button while it can be pressed (in the parking zone of a held island), else null.
    std::function<GameObject*()> parkButton;
    // More "print" targets by name ("market", "ship"): each returns its JSON line.
    std::map<std::string, std::function<nlohmann::json()>> printers;
    // Zone kinds of {"print": "zones"}: each kind lists its zones. AddZoneKind adds a kind in
    // one line (a kind added again replaces the old list: a reloaded scene adds its own).
    struct Zone {
        std::string id;
        Vector3 pos{0.0f};
        float radius = 0.0f;
    };
    std::vector<std::pair<std::string, std::function<std::vector<Zone>()>>> zoneKinds;
    void AddZoneKind(const std::string& kind, std::function<std::vector<Zone>()> list);
    nlohmann::json ZonesLine() const;                                // [{"kind", "id", "pos", "radius"}]
};

ScriptHooks& Hooks();   // the run's hooks

}  // namespace gw
