#pragma once
// Texts: the game's words by key, from data/lang_en.json (the English table).
#include <string>

namespace gw {

class Texts {
public:
    static void Load();                                          // the English table; ContentError when bad
    static void EnsureLoaded();
    static std::string Get(const std::string& key);              // the text, or the key itself when missing
    static const std::string& language();
};

}  // namespace gw
