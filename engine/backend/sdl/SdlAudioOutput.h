#pragma once
// The audio output over SDL_mixer: each voice is a mixer channel playing the clip
// converted once to the device's format (44.1 kHz stereo, 16-bit).
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace gw {

// Opens the sound device. Without one (no device, no driver) it logs once and returns the
// silent output, so the game plays on without sound.
std::unique_ptr<IAudioOutput> CreateSdlAudioOutput();

}  // namespace gw
