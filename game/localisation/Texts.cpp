/*
 * Answers interface texts by key in the current language, from JSON tables that are checked while
 * they are read. Load reads the index and each table it lists into holders; Init copies a holder
 * into the registered tables, where Get, Has and SetLanguage look. Load registers only English, so
 * another language needs Init before SetLanguage can choose it. The state is one TextsState
 * reached through RunState, and Get loads the tables if nothing has done so before.
 */
#include "game/localisation/Texts.h"

#include <cctype>
#include <set>
#include <unordered_map>

#include "engine/core/RunContext.h"
#include "engine/ui/Font.h"
#include "game/core/Content.h"

namespace gw {
namespace {
using Table = std::unordered_map<std::string, std::string>;

struct TextsState {
    bool loaded = false;
    std::vector<LanguageHolder> holders;                      // the tables of data/, in the index's order
    std::unordered_map<std::string, Table> registered;        // lang -> table
    std::string language = "en";
    std::shared_ptr<Font> font, fontMap;
    std::unordered_map<std::string, std::shared_ptr<Font>> fontFiles;   // loaded once per run
    Event<> changed;
};
TextsState& St() { return RunState<TextsState>(); }

// Table files are plain names in data/: no folders, so the index cannot reach elsewhere.
bool PlainJsonName(const std::string& s) {
    if (s.size() < 6 || s.substr(s.size() - 5) != ".json") return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return s.find("..") == std::string::npos;
}

bool PlainFontName(const std::string& s) {
    // An empty name passes because a table's font fields are optional; a caller that needs a file
    // must test for it, as FontByName does.
    if (s.empty()) return true;
    if (s.size() < 5 || s.substr(s.size() - 4) != ".ttf") return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return s.find("..") == std::string::npos;
}

const Table* Find(const std::string& lang) {
    auto& r = St().registered;
    auto it = r.find(lang);
    return it == r.end() ? nullptr : &it->second;
}
}  // namespace

LanguageHolder Texts::ReadHolder(const std::string& file) {
    nlohmann::json root = Content::LoadFile(file);
    LanguageHolder h;
    h.file = file;
    h.lang = Content::String(root, "lang", file, "");
    if (h.lang.empty() || h.lang.size() > 8) throw ContentError(file, "lang", "must be a short language name such as \"en\"");
    h.name = Content::String(root, "name", file, "");
    h.system_lang = Content::String(root, "system_lang", file, "");
    h.font = Content::StringOr(root, "font", "", file, "");
    h.fontMap = Content::StringOr(root, "fontMap", "", file, "");
    if (!PlainFontName(h.font)) throw ContentError(file, "font", "must be a .ttf file name without folders");
    if (!PlainFontName(h.fontMap)) throw ContentError(file, "fontMap", "must be a .ttf file name without folders");
    const auto& texts = Content::Field(root, "texts", file, "");
    if (!texts.is_object()) throw ContentError(file, "texts", "must be an object of key: text");
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!it.value().is_string()) throw ContentError(file, "texts." + it.key(), "must be a text");
        // Keys and values grow in step, so one index pairs them; Init relies on this.
        h.keys.push_back(it.key());
        h.values.push_back(it.value().get<std::string>());
    }
    if (Content::Has(root, "keep")) {
        const auto& keep = root.at("keep");
        if (!keep.is_array()) throw ContentError(file, "keep", "must be a list of keys");
        for (size_t i = 0; i < keep.size(); ++i) {
            // The type test comes first because get<std::string> throws the JSON library's own
            // error on a non-string, without the file and field.
            if (!keep[i].is_string() || !texts.contains(keep[i].get<std::string>()))
                throw ContentError(file, Content::Index("keep", i), "must be a key of the table");
            h.keep.push_back(keep[i].get<std::string>());
        }
    }
    return h;
}

void Texts::Load() {
    const std::string index = kIndexFile;
    nlohmann::json root = Content::LoadFile(index);
    const auto& list = Content::Array(root, "languages", index, "");
    std::vector<LanguageHolder> holders;
    std::set<std::string> langs;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string field = Content::Index("languages", i);
        if (!list[i].is_string() || !PlainJsonName(list[i].get<std::string>()))
            throw ContentError(index, field, "must be the file name of a table in data/ (\"lang_en.json\")");
        LanguageHolder h = ReadHolder(list[i].get<std::string>());
        // insert gives false in `.second` for a language already seen, so two files with lang "en"
        // are rejected even under different names.
        if (!langs.insert(h.lang).second) throw ContentError(index, field, "lists the language '" + h.lang + "' twice");
        holders.push_back(std::move(h));
    }
    if (!langs.count("en")) throw ContentError(index, "languages", "needs the English table (lang \"en\")");
    // The stored state changes only from here on: a ContentError above leaves the former tables
    // and `loaded` as they were.
    TextsState& st = St();
    st.holders = std::move(holders);
    st.loaded = true;
    // English answers until a language is chosen, so texts built early are never bare keys.
    if (!IsRegistered("en"))
        for (const LanguageHolder& h : st.holders)
            if (h.lang == "en") Init(h);
}

void Texts::EnsureLoaded() {
    if (!St().loaded) Load();
}

const std::vector<LanguageHolder>& Texts::Holders() {
    EnsureLoaded();
    return St().holders;
}

// The pointer goes into the holders vector, so another Load invalidates it.
const LanguageHolder* Texts::FindHolder(const std::string& lang) {
    for (const LanguageHolder& h : Holders())
        if (h.lang == lang) return &h;
    return nullptr;
}

void Texts::Init(const LanguageHolder& holder) {
    Table t;
    // A repeated key keeps its last value, and the finished table replaces an earlier one for the
    // language instead of merging with it.
    for (size_t i = 0; i < holder.keys.size() && i < holder.values.size(); ++i) t[holder.keys[i]] = holder.values[i];
    St().registered[holder.lang] = std::move(t);
}

bool Texts::IsRegistered(const std::string& lang) { return Find(lang) != nullptr; }

const std::string& Texts::language() { return St().language; }

// Raises the event even when the language stays the same. The font setters raise nothing, so set
// new fonts first if listeners are to pick them up.
void Texts::SetLanguage(const std::string& lang) {
    TextsState& st = St();
    st.language = Find(lang) ? lang : "en";
    st.changed.Raise();
}

void Texts::SetFont(std::shared_ptr<Font> f) { St().font = std::move(f); }
void Texts::SetFontMap(std::shared_ptr<Font> f) { St().fontMap = std::move(f); }
const std::shared_ptr<Font>& Texts::font() { return St().font; }
const std::shared_ptr<Font>& Texts::fontMap() { return St().fontMap; }
Event<>& Texts::onLanguageChanged() { return St().changed; }

std::string Texts::Get(const std::string& key) {
    if (!St().loaded) EnsureLoaded();
    const std::string& lang = St().language;
    if (const Table* t = Find(lang)) {
        if (auto it = t->find(key); it != t->end()) return it->second;
    }
    // With English current, its table has just been searched. With "de" current, a key missing
    // there falls through to the English text, and one missing in both comes back as the key.
    if (lang != "en") {
        if (const Table* en = Find("en")) {
            if (auto it = en->find(key); it != en->end()) return it->second;
        }
    }
    return key;
}

// No English fallback and no loading here, so Get may find a text for a key that gives false.
bool Texts::Has(const std::string& key) {
    const Table* t = Find(St().language);
    return t && t->count(key);
}

std::shared_ptr<Font> Texts::FontByName(const std::string& name) {
    if (name.empty() || !PlainFontName(name)) return nullptr;
    std::string dir = Font::kRegularPath;
    // Keeps the folder with its slash; without a slash rfind gives npos, and npos + 1 wraps to 0,
    // an empty folder.
    dir = dir.substr(0, dir.rfind('/') + 1);
    // The two styles the interface uses are shared with Text's defaults.
    if (dir + name == Font::kRegularPath) return Font::Default(false);
    if (dir + name == Font::kBoldPath) return Font::Default(true);
    auto& cache = St().fontFiles;
    auto& f = cache[name];
    // A null result is not remembered as a failure: the next call for the name tries the file
    // again.
    if (!f) f = Font::Load(dir + name);
    return f;
}

}  // namespace gw
