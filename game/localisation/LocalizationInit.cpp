/*
 * Picks the run's language and fonts and hands them to Texts. Awake and Create both go through
 * Choose, where a flag lets only the first successful call decide. The ChangeLanguage functions
 * bypass that flag, apply the new language directly and store its name, which Choose reads back in
 * a later run.
 */
#include "game/localisation/LocalizationInit.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "game/core/PlayerData.h"
#include "game/localisation/Texts.h"

namespace gw {
namespace {
struct InitState {
    bool inited = false;
};

// "ch" names a table that is never used; a stored "ch" reads as English.
bool Usable(const LanguageHolder* h) { return h && h->lang != "ch"; }

std::string FontLabel(const std::shared_ptr<Font>& f) {
    if (!f) return "default";
    const std::string& p = f->path();
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is kept.
    return p.empty() ? "built-in" : p.substr(p.rfind('/') + 1);
}
}  // namespace

bool LocalizationInit::localization_inited() { return RunState<InitState>().inited; }

std::vector<const LanguageHolder*> LocalizationInit::RunLanguages() {
    std::vector<const LanguageHolder*> out;
    for (const LanguageHolder& h : Texts::Holders()) out.push_back(&h);
    return out;
}

void LocalizationInit::Awake() { Choose(languages); }

LocalizationInit* LocalizationInit::Create() {
    std::vector<const LanguageHolder*> tables = RunLanguages();
    Choose(tables);
    return GameObject::Create("Localization")->AddComponent<LocalizationInit>(
        [&](LocalizationInit& l) { l.languages = tables; });
}

void LocalizationInit::Choose(const std::vector<const LanguageHolder*>& languages) {
    InitState& st = RunState<InitState>();
    // An empty list leaves the flag clear, so a later initializer that has tables can still
    // choose.
    if (st.inited || languages.empty()) return;
    const std::string sys = Device::SystemLanguage();
    Log::Info("Sys lang: {0}", sys);

    // A choice the player made in an earlier run wins over the device, when it is offered.
    std::string lang;
    // A stored name that no usable table carries leaves lang empty, which hands the choice to the
    // device language below.
    std::string stored = PlayerData::GetString(kStoredKey, "");
    if (stored == "ch") stored = "en";
    if (!stored.empty())
        for (const LanguageHolder* h : languages)
            if (Usable(h) && h->lang == stored) lang = stored;

    const LanguageHolder* chosen = nullptr;
    const LanguageHolder* fallback = nullptr;
    // The loop runs to the end even after a match, because every usable table is registered here
    // and the English one may come late. Once lang is set only names count: on a "Spanish" device
    // the first matching table sets "es", and after that only another "es" table could replace it.
    for (const LanguageHolder* h : languages) {
        if (!Usable(h)) continue;
        Texts::Init(*h);
        if ((lang.empty() && h->system_lang == sys) || lang == h->lang) {
            lang = h->lang;
            chosen = h;
        }
        if (h->lang == "en") fallback = h;
    }
    std::string font, fontMap;
    if (lang.empty()) {
        lang = "en";
        if (fallback) {
            font = fallback->font;
            fontMap = fallback->fontMap;
        }
    } else {
        // chosen is not null here: a stored name was accepted only from a usable table, which the
        // loop met again, and a device match sets both together.
        font = chosen->font;
        fontMap = chosen->fontMap;
        if (fallback && font.empty()) font = fallback->font;
        if (fallback && fontMap.empty()) fontMap = fallback->fontMap;
    }
    // Fonts are set before the language because LocalizedText reads them when it reacts to a
    // language change.
    Texts::SetFont(Texts::FontByName(font));
    Texts::SetFontMap(Texts::FontByName(fontMap));
    Texts::SetLanguage(lang);
    Log::Info("Localization inited. Font: {0}, lang: {1}", FontLabel(Texts::font()), Texts::language());
    // Island 1's title is the table's test string.
    Log::Info("Localization inited. Teststring: {1}<={0}", "island_i1", Texts::Get("island_i1"));
    st.inited = true;
}

void LocalizationInit::ChangeLanguage(const std::string& name) { ChangeLanguageIn(languages, name); }

void LocalizationInit::ChangeLanguageIn(const std::vector<const LanguageHolder*>& languages, const std::string& name) {
    const LanguageHolder* holder = nullptr;
    for (const LanguageHolder* h : languages)
        if (h && h->lang == name) holder = h;   // the last such table
    if (holder && !Texts::IsRegistered(holder->lang)) Texts::Init(*holder);
    // Without a table of that name both fonts become null, and LocalizedText then leaves each
    // text's font as it is.
    Texts::SetFont(holder ? Texts::FontByName(holder->font) : nullptr);
    Texts::SetFontMap(holder ? Texts::FontByName(holder->fontMap) : nullptr);
    Texts::SetLanguage(name);
    PlayerData::SetString(kStoredKey, name);
}

void LocalizationInit::ChangeLanguageTo(const std::string& name) { ChangeLanguageIn(RunLanguages(), name); }

}  // namespace gw
