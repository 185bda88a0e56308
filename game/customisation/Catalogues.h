#pragma once
// Catalogues: the run's item catalogues, loaded once from data/catalogues.json.
//
// Colour catalogues and picture catalogues are looked up by their factoryId. The
// registry owns them for the run; pointers to them stay valid until the run ends.
#include <memory>
#include <string>
#include <vector>

#include "game/customisation/ItemsFactory.h"

namespace gw {

class Catalogues {
public:
    static constexpr const char* kFile = "catalogues.json";

    static void Load();                                      // read the file; ContentError on bad content
    static bool IsLoaded();
    static void EnsureLoaded();                              // Load unless done in this run
    static ColorsFactory* FindColors(const std::string& id); // may be null
    static IconsFactory* FindIcons(const std::string& id);   // may be null

    // The hub's palettes read these catalogues.
    static constexpr const char* kSailsPalette = "sails";
    static constexpr const char* kHullPalette = "hull";

    struct State {
        bool loaded = false;
        std::vector<std::unique_ptr<ColorsFactory>> colors;
        std::vector<std::unique_ptr<IconsFactory>> icons;
    };
    static State& Get();                                     // the run's registry
};

}  // namespace gw
