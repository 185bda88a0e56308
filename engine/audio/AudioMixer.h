#pragma once
// AudioMixer: groups that sources play through, each with a volume in decibels that also
// applies to its child groups, and named exposed parameters (SetFloat("MusicVolume", -80))
// that set a group's volume. -80 dB and below is silence.
#include <map>
#include <memory>
#include <string>

namespace gw {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr)
        : name_(std::move(name)), parent_(std::move(parent)) {}
    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }   // may be null
    float volumeDb = 0.0f;                                                        // this group's own volume
    float LinearVolume() const;                                                   // own and parents' volumes as a factor

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer");

    static AudioMixer& Default();       // the run's mixer: "Master" with "Music" and "Sounds" below it, exposing
                                        // "MasterVolume", "MusicVolume" and "SoundsVolume"
    const std::shared_ptr<AudioMixerGroup>& master() const { return master_; }
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;   // may be null
    void ExposeParameter(const std::string& name, std::shared_ptr<AudioMixerGroup> group);  // name sets the group's volume
    bool SetFloat(const std::string& name, float dB);        // false for an unknown name or a non-number; clamped to -80..20
    bool GetFloat(const std::string& name, float& dB) const;
    bool ClearFloat(const std::string& name);                // back to 0 dB

    static float DbToLinear(float dB);                       // 0 at -80 dB and below, 1 at 0 dB
    static float LinearToDb(float linear);                   // -80 for silence

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> master_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> params_;
};

}  // namespace gw
