#pragma once
// ShipMaterials: the run's materials that factions name for their ships' sails and flags
// ("sails_cloth", "flag_cloth"). They are shared looks: a part that colours one takes its
// own copy (Clone) first, so a colour never leaks from one ship to another.
#include <memory>
#include <string>

namespace gw {

class Material;

class ShipMaterials {
public:
    static constexpr const char* kSailsCloth = "sails_cloth";   // canvas panels, white: tinted by the faction
    static constexpr const char* kFlagCloth = "flag_cloth";     // flag cloth with soft folds, white

    static bool IsKnown(const std::string& name);                // a name the content may use
    static std::shared_ptr<const Material> Find(const std::string& name);   // the shared look, null if unknown
    static std::shared_ptr<Material> Copy(const std::string& name);         // an own copy of it, null if unknown
};

}  // namespace gw
