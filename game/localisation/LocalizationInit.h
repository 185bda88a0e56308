#pragma once
// LocalizationInit: chooses the language once per run, when the first initializer is
// created: the stored choice ("localization") when one of the tables offers it, else the
// device's language, else English; fonts come from the chosen table, a missing one from
// English. Later initializers (in later scenes) do nothing. ChangeLanguage switches the
// language at any time and stores the choice.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/localisation/LanguageHolder.h"

namespace gw {

class LocalizationInit : public Component {
public:
    static constexpr const char* kStoredKey = "localization";

    std::vector<const LanguageHolder*> languages;   // run assets (Texts::Holders); may hold null

    void Awake() override;
    void ChangeLanguage(const std::string& name);    // for language buttons: this initializer's tables

    // The choice at the start of a run; does nothing once a run has chosen, or without tables.
    static void Choose(const std::vector<const LanguageHolder*>& languages);
    // A "Localization" object with an initializer over the run's tables, in the scene being
    // built; it chooses at once, before the scene's texts are built (its Awake then finds the
    // choice made).
    static LocalizationInit* Create();
    static void ChangeLanguageIn(const std::vector<const LanguageHolder*>& languages, const std::string& name);
    static void ChangeLanguageTo(const std::string& name);   // with the run's tables from data/
    static std::vector<const LanguageHolder*> RunLanguages(); // the tables of data/, in order
    static bool localization_inited();                       // a language was chosen in this run
};

}  // namespace gw
