/*
 * Keeps a tree of volume groups and turns their decibel settings into the factor a sound is scaled
 * by. A parameter shares its group's pointer, so SetFloat on a name changes the same volumeDb that
 * LinearVolume reads on its walk from a group up to the root. Adding a group under a name already
 * in use rebinds the name, while parameters and children of the old group keep the old one.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunContext.h"

namespace gw {
namespace {
constexpr float kSilentDb = -80.0f, kMaxDb = 20.0f;
struct DefaultMixer {
    std::unique_ptr<AudioMixer> mixer;
};
}  // namespace

float AudioMixer::DbToLinear(float dB) {
    // The negated comparison also turns NaN into silence. Example: -20 dB gives 10^(-20/20) = 0.1.
    if (!(dB > kSilentDb)) return 0.0f;
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
    if (!(linear > 1e-4f)) return kSilentDb;
    return std::clamp(20.0f * std::log10(linear), kSilentDb, kMaxDb);
}

float AudioMixerGroup::LinearVolume() const {
    float v = AudioMixer::DbToLinear(volumeDb);
    // Factors multiply where decibels add: -20 dB under a -20 dB parent gives 0.1 * 0.1 = 0.01,
    // and one silent ancestor makes the product 0.
    for (const AudioMixerGroup* p = parent_.get(); p; p = p->parent_.get()) v *= AudioMixer::DbToLinear(p->volumeDb);
    return v;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    master_ = std::make_shared<AudioMixerGroup>("Master");
    groups_["Master"] = master_;
}

AudioMixer& AudioMixer::Default() {
    auto& slot = RunState<DefaultMixer>();
    if (!slot.mixer) {
        slot.mixer = std::make_unique<AudioMixer>("Default");
        AudioMixer& m = *slot.mixer;
        m.ExposeParameter("MasterVolume", m.master());
        m.ExposeParameter("MusicVolume", m.AddGroup("Music"));
        m.ExposeParameter("SoundsVolume", m.AddGroup("Sounds"));
    }
    return *slot.mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, std::shared_ptr<AudioMixerGroup> parent) {
    auto g = std::make_shared<AudioMixerGroup>(name, parent ? std::move(parent) : master_);
    groups_[name] = g;
    return g;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

void AudioMixer::ExposeParameter(const std::string& name, std::shared_ptr<AudioMixerGroup> group) {
    if (group) params_[name] = std::move(group);
}

bool AudioMixer::SetFloat(const std::string& name, float dB) {
    auto it = params_.find(name);
    if (it == params_.end() || std::isnan(dB)) return false;
    it->second->volumeDb = std::clamp(dB, kSilentDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& dB) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    dB = it->second->volumeDb;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) { return SetFloat(name, 0.0f); }

}  // namespace gw
