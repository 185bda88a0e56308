#pragma once
// Sounds: the game's sound effects, synthesised in code at start-up (22 050 Hz
// mono). Every clip is the same on every run: the noise comes from fixed seeds. Clips are
// made on first use and shared for the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace gw::Sounds {

inline constexpr int kRate = 22050;   // samples per second of every clip

std::shared_ptr<AudioClip> Cannon();        // a broadside shot: a low boom with a sharp crack
std::shared_ptr<AudioClip> Splash();        // a ball falling into the sea
std::shared_ptr<AudioClip> Explosion();     // a hit: a rumbling blast with crackle
std::shared_ptr<AudioClip> Click();         // an interface button
std::shared_ptr<AudioClip> Coins();         // gold paid or picked up
std::shared_ptr<AudioClip> WindowShow();    // a window opening: a short rising chime
std::shared_ptr<AudioClip> FireBallShot();  // a fire ball leaving the gun: the shot and a whoosh of flame
std::shared_ptr<AudioClip> ChainShot();     // a chain shot: the shot and a rattle of chain
std::shared_ptr<AudioClip> Reload();        // a gun loaded again: two wooden knocks
std::shared_ptr<AudioClip> Capture();       // an island taken: a short fanfare

std::vector<float> Generate(const std::string& name);   // the samples of a clip by its name ("cannon" ... "capture")
std::vector<std::string> Names();                       // every clip name

}  // namespace gw::Sounds
