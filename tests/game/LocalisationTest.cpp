/*
 * Checks the language tables, the choice of a language at start, and the change of language while
 * texts and images are on screen. The table tests compare each shipped table with the English one
 * and with its fonts. The start tests feed hand-made tables or the shipped ones to the
 * initializer, with a device language and perhaps a stored choice. The later tests switch
 * languages and read what labels and images show. Language, fonts and stored choice are shared
 * state, so the tests begin with a test world of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/Utf8.h"
#include "game/GameSetup.h"
#include "game/core/PlayerData.h"
#include "game/debug/ScriptRunner.h"
#include "game/localisation/LocalizationInit.h"
#include "game/localisation/LocalizedImage.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/ui/PopupWindow.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

const LanguageHolder* English() { return Texts::FindHolder("en"); }

// Keys and values are parallel lists, so the position of the first matching key gives the value.
// An unknown key yields an empty string.
std::string Value(const LanguageHolder& h, const std::string& key) {
    for (size_t i = 0; i < h.keys.size(); ++i)
        if (h.keys[i] == key) return h.values[i];
    return {};
}

// Every table has exactly the English keys, and a text the same as the English one is
// listed as kept on purpose: nothing is left untranslated by accident.
TEST(LanguageTables, EveryTableHasTheEnglishKeysTranslated) {
    TestWorld world;
    ASSERT_NE(English(), nullptr);
    const LanguageHolder& en = *English();
    std::set<std::string> enKeys(en.keys.begin(), en.keys.end());
    EXPECT_GE(Texts::Holders().size(), 3u);
    for (const LanguageHolder& h : Texts::Holders()) {
        // Sets allow the comparison in both directions: a key missing here and a key unknown to
        // English are reported separately.
        std::set<std::string> keys(h.keys.begin(), h.keys.end());
        for (const std::string& k : enKeys) EXPECT_TRUE(keys.count(k)) << h.file << " lacks the key " << k;
        for (const std::string& k : keys) EXPECT_TRUE(enKeys.count(k)) << h.file << " has a key English lacks: " << k;
        EXPECT_FALSE(h.name.empty()) << h.file;
        // English would match itself in each text, so it leaves before the check for untranslated
        // ones.
        if (h.lang == "en") continue;
        std::set<std::string> keep(h.keep.begin(), h.keep.end());
        for (size_t i = 0; i < h.keys.size(); ++i) {
            EXPECT_FALSE(h.values[i].empty()) << h.file << ": " << h.keys[i] << " is empty";
            // A text equal to the English one passes only when its key is in the table's keep
            // list, as a word spelt alike in both languages would need.
            if (h.values[i] == Value(en, h.keys[i])) {
                EXPECT_TRUE(keep.count(h.keys[i])) << h.file << ": " << h.keys[i] << " is still English (\"" << h.values[i]
                                                   << "\"); translate it or list it under \"keep\"";
            }
        }
    }
}

// The fonts of each table draw every character of it.
TEST(LanguageTables, TheFontsDrawEveryCharacterOfTheirTable) {
    TestWorld world;
    for (const LanguageHolder& h : Texts::Holders()) {
        // Both the general font and the map font must cover the whole table. An empty name stands
        // for the default font.
        for (const std::string& name : {h.font, h.fontMap}) {
            std::shared_ptr<Font> font = name.empty() ? Font::Default() : Texts::FontByName(name);
            ASSERT_NE(font, nullptr) << h.file << ": " << name;
            ASSERT_FALSE(font->isBuiltIn()) << h.file << ": the font " << name << " is not installed";
            std::set<char32_t> missing;
            // Texts are decoded to code points first, since one character may take several bytes.
            // Line breaks are left out because they need no glyph. Gathering the rest in an
            // ordered set counts each character once and makes the reported one the lowest.
            for (const std::string& v : h.values)
                for (char32_t cp : Utf8::Decode(v))
                    if (cp != '\n' && !font->HasGlyph(cp)) missing.insert(cp);
            EXPECT_TRUE(missing.empty()) << h.file << ": " << name << " lacks " << missing.size() << " characters, the first U+"
                                         << std::hex << static_cast<uint32_t>(missing.empty() ? 0 : *missing.begin());
        }
    }
    EXPECT_FALSE(Font::Default()->HasGlyph(U'\u4E2D'));   // a character the font lacks is seen as missing
}

// Every localised text of the sea scene follows a change of language at once, and the
// composed HUD texts follow too.
TEST(LanguageTables, EveryTextOfTheSeaSceneChangesWithTheLanguage) {
    TestWorld world{5};
    // Stored before the scene loads, so that the initializer finds Russian as the player's choice
    // and the first texts are already Russian.
    world.store().SetString(LocalizationInit::kStoredKey, "ru");
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(2);
    EXPECT_EQ(ScriptRunner::StateLine()["language"], "ru");
    // A missing object or text gives a string with the path in it, so the failed comparison tells
    // which one was not found instead of crashing.
    auto textAt = [](const char* path) {
        GameObject* go = GameObject::Find(path);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : std::string("(none at ") + path + ")";
    };
    EXPECT_EQ(textAt("HUD/FireRight/Text"), "ПРАВЫЙ");
    EXPECT_EQ(textAt("HUD/IslandsPanel/Label"), "Острова");

    // Shown texts change at once; hidden ones (closed windows) as they are shown.
    auto check = [] {
        // Walks the scene with a stack of its own, starting at the roots. Objects without a key,
        // without a text or inactive in the hierarchy are passed over, and the count of compared
        // texts is returned so that a walk that compared nothing cannot pass.
        int n = 0;
        std::vector<GameObject*> stack = SceneManager::GetActiveScene().roots();
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            for (Transform* c : go->transform().children()) stack.push_back(&c->gameObject());
            auto* l = go->GetComponent<LocalizedText>();
            Text* t = go->GetComponent<Text>();
            if (!l || !t || l->LocalizationKey.empty() || !go->activeInHierarchy()) continue;
            ++n;
            EXPECT_EQ(t->text, Value(*Texts::FindHolder("es"), l->LocalizationKey)) << go->name << " (" << l->LocalizationKey << ")";
        }
        return n;
    };
    LocalizationInit::ChangeLanguageTo("es");
    // Checked without advancing a frame, which proves that the change reaches visible texts within
    // the call.
    EXPECT_GE(check(), 2);   // the two broadside buttons
    // Open every window and the defence panel.
    std::vector<GameObject*> stack = SceneManager::GetActiveScene().roots();
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Children are pushed whether or not the parent is active, so windows nested in closed
        // ones are opened too.
        for (Transform* c : go->transform().children()) stack.push_back(&c->gameObject());
        if (go->GetComponent<PopupWindow>() || go->name == "DefencePanel") go->SetActive(true);
    }
    world.Advance(1);
    EXPECT_GE(check(), 10);   // and the windows' titles and buttons, the defence panel
    EXPECT_EQ(textAt("HUD/IslandsPanel/Label"), "Islas");
    EXPECT_EQ(textAt("HUD/Hold/Cargo"), "Bodega vacía");
}

// Builds a table with one key whose value names the language, such as "Isle of ru", so a lookup
// reveals which table is in use.
LanguageHolder Holder(const std::string& lang, const std::string& system, const std::string& font, const std::string& map) {
    LanguageHolder h;
    h.lang = lang;
    h.system_lang = system;
    h.font = font;
    h.fontMap = map;
    h.keys = {"island_i1"};
    h.values = {"Isle of " + lang};
    return h;
}

TEST(LocalizationInit, ChoosesTheStoredChoiceThenTheDeviceLanguageThenEnglish) {
    const std::string regular = "DejaVuSans.ttf", bold = "DejaVuSans-Bold.ttf";
    // The regular and bold fonts are spread unevenly over the tables, so that comparing fonts
    // shows whether a table used its own or borrowed the English one.
    const LanguageHolder en = Holder("en", "English", regular, bold);
    const LanguageHolder ru = Holder("ru", "Russian", bold, "");   // no map font of its own
    const LanguageHolder es = Holder("es", "Spanish", regular, regular);
    const LanguageHolder ch = Holder("ch", "Chinese", bold, bold);
    struct Case {
        const char* device;
        const char* stored;   // "" : nothing stored
        std::vector<const LanguageHolder*> holders;
        const char* lang;
        std::string font, fontMap;
    };
    // For a Russian device with "xx" stored, no table matches the stored value, so the device
    // language decides and gives "ru" with its bold font. Its map font is empty and comes from
    // English, again bold. In the last row Russian stands first in the list, yet German falls back
    // to English, so the fallback does not depend on the order.
    const Case cases[] = {
        {"Chinese", "", {&en, &ru, &ch}, "en", regular, bold},   // "ch" is skipped: English with its fonts
        {"Russian", "", {&en, &ru}, "ru", bold, bold},           // the map font from English
        {"Russian", "es", {&en, &es, &ru}, "es", regular, regular},
        {"Spanish", "ch", {&en, &es, &ch}, "en", regular, bold}, // a stored "ch" reads as English
        {"Russian", "xx", {&en, &ru}, "ru", bold, bold},         // a stored language nobody offers
        {"German", "", {&ru, &en}, "en", regular, bold},
    };
    for (const Case& c : cases) {
        // A fresh world for each row, since an earlier choice would otherwise stand and its stored
        // value would leak into the next row.
        TestWorld world;
        Device::SetSystemLanguage(c.device);
        if (*c.stored) PlayerData::SetString(LocalizationInit::kStoredKey, c.stored);
        LocalizationInit::Choose(c.holders);
        std::string what = std::string(c.device) + " / " + c.stored;
        EXPECT_EQ(Texts::language(), c.lang) << what;
        ASSERT_NE(Texts::font(), nullptr) << what;
        ASSERT_NE(Texts::fontMap(), nullptr) << what;
        // Fonts are compared by pointer, which relies on a lookup by name returning the same
        // object each time.
        EXPECT_EQ(Texts::font(), Texts::FontByName(c.font)) << what;
        EXPECT_EQ(Texts::fontMap(), Texts::FontByName(c.fontMap)) << what;
        EXPECT_EQ(Texts::Get("island_i1"), "Isle of " + std::string(c.lang)) << what;
        EXPECT_TRUE(Log::Contains("Sys lang: " + std::string(c.device))) << what;
        EXPECT_TRUE(LocalizationInit::localization_inited());
    }
}

// An empty list must leave the initializer undecided, or the real one that follows could no longer
// choose. Once a language is decided, a second initializer does not even read the device language,
// as the absent log line for Spanish shows.
TEST(LocalizationInit, TheFirstInitializerOfARunDecidesAndALaterOneKeepsIt) {
    TestWorld world;
    Device::SetSystemLanguage("Russian");
    LocalizationInit::Choose({});                       // no tables: nothing happens
    EXPECT_FALSE(LocalizationInit::localization_inited());
    LocalizationInit::Create();
    EXPECT_EQ(Texts::language(), "ru");
    EXPECT_TRUE(Log::Contains("Localization inited. Font: DejaVuSans.ttf, lang: ru"));
    EXPECT_EQ(Log::Count("Sys lang: Russian"), 1);
    // The device language changes between the two initializers, so a second decision would show up
    // as "es".
    Device::SetSystemLanguage("Spanish");
    LocalizationInit::Create();                         // the next scene's initializer
    world.Advance(1);
    EXPECT_EQ(Texts::language(), "ru");
    EXPECT_EQ(Log::Count("Sys lang: Spanish"), 0);
}

TEST(LocalizationInit, ChangingTheLanguageRelocalisesOpenTextsAndIsStored) {
    TestWorld world;
    Device::SetSystemLanguage("English");
    LocalizationInit::Create();
    Canvas* canvas = UiFactory::MakeCanvas("UI", {1280, 720}, 0.5f, 0);
    Text* shown = UiFactory::Label(&canvas->transform(), "Shown", "", 20, UiAnchors::Center(), {200, 30});
    Text* hidden = UiFactory::Label(&canvas->transform(), "Hidden", "", 20, UiAnchors::Top(), {200, 30});
    // Both labels get the same key while active, so both start in English and the later difference
    // comes from visibility alone.
    LocalizedText::Set(shown, "hud_resume");
    LocalizedText::Set(hidden, "hud_resume");
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(shown->text, "Resume");

    // An inactive text is not touched by the change and localises itself when it is activated,
    // without a frame in between.
    LocalizationInit::ChangeLanguageTo("es");
    EXPECT_EQ(shown->text, "Continuar");
    EXPECT_EQ(hidden->text, "Resume");                  // it catches up when it is shown
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->text, "Continuar");
    EXPECT_EQ(world.store().GetString(LocalizationInit::kStoredKey, ""), "es");
    EXPECT_EQ(ScriptRunner::StateLine()["language"], "es");

    LocalizationInit::ChangeLanguageTo("ru");
    EXPECT_EQ(shown->text, "Продолжить");
    // The switch to an unknown language starts from Russian, so ending in English is a real
    // fallback and not a leftover.
    LocalizationInit::ChangeLanguageTo("xx");           // nobody offers it: English
    EXPECT_EQ(Texts::language(), "en");
    EXPECT_EQ(shown->text, "Resume");
}

// Three languages give three outcomes: none of the groups fits Spanish, two fit Russian, one fits
// English. The textures are separate objects, so comparing them tells exactly which picture is
// shown.
TEST(LocalizedImage, ShowsTheSpriteOfTheCurrentLanguageOrKeepsItsOwn) {
    TestWorld world;
    Device::SetSystemLanguage("English");
    LocalizationInit::Create();
    auto tex = [](const char* n) { return Texture::Create(4, 4, n); };
    UiSprite own{tex("own")}, en{tex("en")}, ru{tex("ru")}, ru2{tex("ru2")};
    Canvas* canvas = UiFactory::MakeCanvas("UI", {1280, 720}, 0.5f, 0);
    Image* img = UiFactory::Panel(&canvas->transform(), "Sign", UiAnchors::Center(), {64, 64}, Color::White(), own);
    // Spanish is set before the component is added, so its first pass already finds no group and
    // has to leave the sprite as it is.
    LocalizationInit::ChangeLanguageTo("es");
    img->gameObject().AddComponent<LocalizedImage>([&](LocalizedImage& l) {
        l.localization = {{"en", en}, {"ru", ru}, {"ru", ru2}};
    });
    world.Advance(1);
    EXPECT_EQ(img->sprite.texture, own.texture);        // no Spanish picture
    LocalizationInit::ChangeLanguageTo("ru");
    EXPECT_EQ(img->sprite.texture, ru.texture);         // the first group of the language
    LocalizationInit::ChangeLanguageTo("en");
    EXPECT_EQ(img->sprite.texture, en.texture);
}

// The device language comes from the environment's locale, the first variable set deciding.
TEST(DeviceLanguage, ReadsTheLocaleOfTheEnvironment) {
    // Listed in one place because the same four variables are saved, cleared before each case and
    // restored at the end.
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The environment belongs to the whole process. Values are copied into strings, since the
    // pointers from getenv may not survive the changes below, and variables that were unset are
    // not recorded.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* v : vars)
        if (const char* val = std::getenv(v)) saved.emplace_back(v, val);
    struct Case {
        const char* language;
        const char* lang;
        const char* expected;
    };
    // In the second row LANGUAGE wins over LANG, and the first entry of "es:en" decides. The plain
    // "C" locale, no locale and a language without a match, here Dutch, each give English.
    const Case cases[] = {{"", "ru_RU.UTF-8", "Russian"}, {"es:en", "ru_RU.UTF-8", "Spanish"}, {"", "zh_CN.UTF-8", "Chinese"},
                          {"", "C", "English"},           {"", "", "English"},                  {"", "nl_NL", "English"}};
    for (const Case& c : cases) {
        TestWorld world;
        // Clears all four first, because a variable set on the machine running the test, such as
        // LC_ALL, could decide in place of the one under test.
        for (const char* v : vars) unsetenv(v);
        if (*c.language) setenv("LANGUAGE", c.language, 1);
        if (*c.lang) setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::SystemLanguage(), c.expected) << c.language << " / " << c.lang;
    }
    // Clearing before restoring makes sure that a variable set by the last case but absent at the
    // start does not remain.
    for (const char* v : vars) unsetenv(v);
    for (auto& [k, v] : saved) setenv(k.c_str(), v.c_str(), 1);
}

}  // namespace
}  // namespace gw
