#include "game/ship/SeaPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace gw {

namespace {
constexpr double kCheckEvery = 1.0;     // seconds of game time between looks at the solids and the course
constexpr double kReplanMoved = 1.0;    // at most one plan a second for a goal on the move
constexpr double kWatchSpan = 3.5;      // seconds of game time a ship may gain no ground
constexpr float kWatchGround = 5.0f;    // units: less than this over the watch span is stuck
constexpr double kBackOff = 3.0;        // seconds of backing off
constexpr int kMaxAvoid = 6;            // places remembered per goal before starting afresh
constexpr float kEscapeReach = 2.0f;    // units: a point of the way out of the rocks is reached within this
constexpr float kEscapePush = 0.35f;    // stick push among the rocks
constexpr uint32_t kBackOffMask = Layers::Mask(Layers::Islands) | Layers::Mask(Layers::Default) |
                                  Layers::Mask(Layers::Ships);

Vector2 Flat(const Vector3& v) { return Vector2(v.x, v.z); }

// Stick push for a heading error: full sail on course, little way on while the bow comes
// round, so the turning circle stays tight round a point of land.
float PushFor(float off) { return off < 35.0f ? 1.0f : (off < 80.0f ? 0.5f : 0.25f); }
}  // namespace

void SeaPilot::Reset() {
    route_ = SeaRoute();
    next_ = 0;
    planned_ = false;
    planAt_ = checkAt_ = -1e9;
    avoid_.clear();
    track_.clear();
    backOffUntil_ = -1.0;
    plans_ = stucks_ = 0;
}

void SeaPilot::SetHullSize(float beam, float length) {
    // A ship turning in place sweeps a circle of half its length; a few units more for the swell.
    settings.clearance = std::max(8.0f, 0.5f * std::max(beam, length) + 4.0f);
    settings.core = 0.5f * std::min(beam, length) + 0.5f;   // squeezing out of the rocks, beam first
}

void SeaPilot::Plan(Vector2 from, Vector2 goal, double now) {
    route_ = SeaRoute::Find(from, goal, settings, avoid_);
    next_ = 0;
    planGoal_ = goal;
    planned_ = true;
    planAt_ = checkAt_ = now;
    ++plans_;
}

Vector2 SeaPilot::OpenWater(Vector3 pos, float yaw) const {
    const Vector2 p = Flat(pos);
    // Caught among the rocks: out the way the plan leads out of them.
    if (route_.found() && !route_.Fits(p))
        for (const Vector2& q : route_.points())
            if (route_.Fits(q) && glm::length(q - p) > 0.5f) return glm::normalize(q - p);
    // Else rays all round from the middle of the hull (they do not meet the ship's own sides):
    // the direction with the most sea before anything solid, another ship included, leaning
    // towards the goal.
    const Vector2 toGoal = glm::length(planGoal_ - p) > 0.01f ? glm::normalize(planGoal_ - p) : Vector2(0.0f);
    constexpr float kLook = 60.0f;
    Vector2 best = -Flat(Vec::FromYaw(yaw));
    float bestScore = -1e9f;
    for (int k = 0; k < 16; ++k) {
        const Vector3 dir = Vec::FromYaw(static_cast<float>(k) * 22.5f);
        RaycastHit hit;
        const float free = Physics::Raycast(Vector3(pos.x, 1.0f, pos.z), dir, kLook, kBackOffMask, &hit) ? hit.distance : kLook;
        const float score = free + 8.0f * glm::dot(Flat(dir), toGoal);
        if (score > bestScore) bestScore = score, best = Flat(dir);
    }
    return best;
}

SeaPilot::Steer SeaPilot::Step(Vector3 pos, float yaw, Vector2 goal, double now) {
    Steer s;
    const Vector2 p = Flat(pos);
    const float distance = glm::length(goal - p);
    if (distance <= arrive) {
        s.aim = goal;
        s.arrived = true;
        return s;
    }
    auto headFor = [&](Vector2 aim) {
        s.aim = aim;
        const float off = std::fabs(Mathf::DeltaAngle(yaw, Vec::Yaw(Vector3(aim.x - p.x, 0.0f, aim.y - p.y))));
        s.push = PushFor(off);
    };

    // Backing off after being caught: turn towards the open water and sail out.
    if (backOffUntil_ >= 0.0) {
        if (now < backOffUntil_) {
            headFor(backOffAim_);
            const float off = std::fabs(Mathf::DeltaAngle(yaw, Vec::Yaw(Vector3(backOffAim_.x - p.x, 0.0f, backOffAim_.y - p.y))));
            s.push = off > 50.0f ? 0.12f : 0.8f;
            s.detour = s.backingOff = true;
            return s;
        }
        backOffUntil_ = -1.0;
        Plan(p, goal, now);   // round the other way: the place it stuck is in avoid_ now
    }

    if (!planned_ || (glm::length(goal - planGoal_) > std::max(20.0f, 0.1f * distance) && now - planAt_ >= kReplanMoved))
        Plan(p, goal, now);
    if (!route_.found()) {   // no water the hull fits in anywhere near: straight on
        headFor(goal);
        return s;
    }
    const std::vector<Vector2>& pts = route_.points();
    // Among the rocks: slowly, from one point of the way out to the next, until the hull has
    // its room again.
    if (next_ < route_.escapeCount() && route_.RoomAt(p) >= settings.clearance) next_ = route_.escapeCount();
    const bool escaping = next_ < route_.escapeCount();
    const float reach = escaping ? kEscapeReach : std::max(arrive, settings.clearance);
    while (next_ + 1 < pts.size() && (glm::length(pts[next_] - p) < reach ||
                                      (next_ >= route_.escapeCount() && route_.Clear(p, pts[next_ + 1]))))
        ++next_;
    const bool lastLeg = next_ + 1 >= pts.size();
    Vector2 aim = pts[std::min(next_, pts.size() - 1)];
    if (lastLeg && route_.reachesGoal()) aim = goal;   // the goal as it is now, if it moves
    if (lastLeg && !route_.reachesGoal() && glm::length(aim - p) <= arrive) {
        s.aim = aim;
        s.arrived = true;   // as near as the water goes
        return s;
    }

    // Now and then: have the solids round the route changed, or has the ship been set off
    // its course (a shove, a long turn)? Then plan again from here.
    if (now - checkAt_ >= kCheckEvery) {
        checkAt_ = now;
        if (route_.SolidsChanged() || (!escaping && !route_.Clear(p, aim, false))) {
            Plan(p, goal, now);
            return Step(pos, yaw, goal, now);
        }
    }

    headFor(aim);
    s.detour = !(lastLeg && route_.reachesGoal());
    if (lastLeg) s.push = std::min(s.push, Mathf::Clamp(glm::length(aim - p) / 40.0f, 0.3f, 1.0f));
    if (escaping) {
        // A point close by and not ahead: all but stop and turn, or the ship circles it.
        const float off = std::fabs(Mathf::DeltaAngle(yaw, Vec::Yaw(Vector3(aim.x - p.x, 0.0f, aim.y - p.y))));
        s.push = glm::length(aim - p) < 10.0f && off > 30.0f ? 0.05f : std::min(s.push, kEscapePush);
    }

    // The watch: a ship that gains no ground is caught on something.
    if (!track_.empty() && now - track_.back().first > 1.0) track_.clear();   // the pilot was not steering
    if (track_.empty() || now - track_.back().first >= 0.5) track_.push_back({now, p});
    while (track_.size() > 2 && now - track_[1].first >= kWatchSpan) track_.pop_front();
    if (now - track_.front().first >= kWatchSpan && glm::length(p - track_.front().second) < kWatchGround &&
        distance > 2.0f * arrive) {
        ++stucks_;
        track_.clear();
        if (escaping || !route_.Fits(p)) {
            // Jammed among the rocks: a fresh way out from where the hull lies now.
            Plan(p, goal, now);
            return Step(pos, yaw, goal, now);
        }
        if (static_cast<int>(avoid_.size()) >= kMaxAvoid) avoid_.clear();
        // Whatever holds the ship lies ahead of its bow: keep clear of it from now on.
        const Vector2 bow = p + Flat(Vec::FromYaw(yaw)) * settings.clearance;
        avoid_.push_back({bow, 4.0f});
        backOffAim_ = p + OpenWater(pos, yaw) * 60.0f;
        backOffUntil_ = now + kBackOff;
        track_.clear();
        return Step(pos, yaw, goal, now);
    }
    return s;
}

}  // namespace gw
