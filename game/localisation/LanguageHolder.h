#pragma once
// LanguageHolder: one language's table, a data asset read from data/lang_<code>.json.
// `keys`[i] translates to `values`[i]; `lang` names the table ("en", "es", "ru"; "ch" names
// a table that is never used); `system_lang` is the device language that selects it.
#include <string>
#include <vector>

namespace gw {

struct LanguageHolder {
    std::string lang;                     // the table's name, "en" for English
    std::string name;                     // the language in its own words, for the settings ("Español")
    std::string system_lang;              // the device language that picks it ("Spanish"), see Device::SystemLanguage
    std::string font;                     // normal text font, a file of the system's DejaVu folder; empty: none
    std::string fontMap;                  // map label font; empty: none
    std::vector<std::string> keys;        // the table: keys[i] -> values[i]
    std::vector<std::string> values;
    std::vector<std::string> keep;        // keys whose text is deliberately the same as in English
    std::string file;                     // where it was read from ("lang_es.json"); empty when built in code
};

}  // namespace gw
