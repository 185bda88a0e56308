#pragma once
// Texts: the game's localisation package. It keeps the registered language tables, the
// current language and its fonts, and answers texts by key in the current language.
// Setting the language raises onLanguageChanged, on which every open LocalizedText (and
// every view that composes texts) localises itself again.
//
// The tables come from data/languages.json (the list of table files, English first) and
// data/lang_<code>.json; `Load` reads them all, `LocalizationInit` registers them and
// chooses the language once per run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/localisation/LanguageHolder.h"

namespace gw {

class Font;

class Texts {
public:
    static constexpr const char* kIndexFile = "languages.json";

    // --- tables from data/ ---
    static void Load();                                          // every table; ContentError when bad
    static void EnsureLoaded();
    static const std::vector<LanguageHolder>& Holders();         // as listed in languages.json
    static const LanguageHolder* FindHolder(const std::string& lang);   // may be null
    static LanguageHolder ReadHolder(const std::string& file);  // one table file; ContentError when bad

    // --- the package ---
    static void Init(const LanguageHolder& holder);              // register the holder's table under its lang
    static bool IsRegistered(const std::string& lang);
    static const std::string& language();                        // the current language's name ("en")
    static void SetLanguage(const std::string& lang);            // re-localises open texts; unknown names read as "en"
    static void SetFont(std::shared_ptr<Font> f);                // may be null: the default font
    static void SetFontMap(std::shared_ptr<Font> f);
    static const std::shared_ptr<Font>& font();                  // may be null
    static const std::shared_ptr<Font>& fontMap();               // may be null
    static std::string Get(const std::string& key);              // the text in the current language, else English, else the key
    static std::string Localize(const std::string& key) { return Get(key); }
    static bool Has(const std::string& key);                     // the current table knows the key
    static Event<>& onLanguageChanged();

    static std::shared_ptr<Font> FontByName(const std::string& name);   // a DejaVu file name; null for ""
};

}  // namespace gw
