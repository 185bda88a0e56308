#pragma once
// IHPListener: a part of a ship's model that reacts to the hit points (smoke, fire).
namespace gw {

class IHPListener {
public:
    virtual ~IHPListener() = default;
    virtual void OnHPChanged(float relativeHP) = 0;   // 0..1 of the maximum
    virtual void Hide() = 0;                          // hide every effect
    virtual void Show() = 0;                          // show what the last value asks for
    virtual void SetRealTime(bool realTime) = 0;      // run effects on real time (while paused) or game time
};

}  // namespace gw
