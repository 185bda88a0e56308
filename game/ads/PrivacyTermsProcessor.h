#pragma once
// PrivacyTermsProcessor: the privacy and terms buttons. OpenURL opens the address its button
// hands it (the addresses are in data/ads.json and were checked when read; the device checks
// them again). SetTermsAccepted has no effect: nothing waits for the terms to be accepted.
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class PrivacyTermsProcessor : public Component {
public:
    bool OpenURL(const std::string& url);    // false when the address was refused
    void SetTermsAccepted() {}
};

}  // namespace gw
