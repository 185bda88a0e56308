#pragma once
// AmbientSounds: the sea's own sounds, synthesised like the others (22 050 Hz mono, fixed
// seeds): a gull's cry, a buoy's bell, and a loop of rain on the water.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace gw::AmbientSounds {

std::shared_ptr<AudioClip> GullCry();    // two falling calls
std::shared_ptr<AudioClip> BuoyBell();   // a bell rung by the swell
std::shared_ptr<AudioClip> RainLoop();   // rain on the sea, 4 s, joins itself

std::vector<float> Generate(const std::string& name);   // "gull", "bell", "rain"
std::vector<std::string> Names();

}  // namespace gw::AmbientSounds
