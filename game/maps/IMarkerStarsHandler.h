#pragma once
// IMarkerStarsHandler: a part of a map marker copy that shows an island's difficulty stars.
#include <cstdint>

namespace gw {

class IMarkerStarsHandler {
public:
    virtual ~IMarkerStarsHandler() = default;
    virtual void SetStars(int32_t count) = 0;
};

}  // namespace gw
