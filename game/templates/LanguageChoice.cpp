/*
 * Fills a settings row with one button per language and keeps the button colours in step with the
 * current language. Build hands each button's background and language code to a LanguageButtons
 * component on the row. A press only asks LocalizationInit to change the language; the recolouring
 * comes through the Texts::onLanguageChanged event, which the component hears while it is enabled.
 */
#include "game/templates/LanguageChoice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localisation/LocalizationInit.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/ui/ButtonClickSound.h"

namespace gw {
namespace {
const Color kChosen(0.2f, 0.55f, 0.3f, 1.0f);
const Color kOther(0.35f, 0.38f, 0.42f, 1.0f);
}  // namespace

void LanguageButtons::Refresh() {
    for (const Choice& c : choices)
        if (Image* img = c.background.get()) img->color = c.lang == Texts::language() ? kChosen : kOther;
}

void LanguageButtons::OnEnable() {
    // Colour first: a change made while this was disabled reached no handler here.
    Refresh();
    token_ = Texts::onLanguageChanged().Subscribe([this] { Refresh(); });
}

void LanguageButtons::OnDisable() {
    Texts::onLanguageChanged().Unsubscribe(token_);
    token_ = 0;
}

LanguageButtons* LanguageChoice::Build(RectTransform* row) {
    if (!row) return nullptr;
    Text* label = UiFactory::Label(&row->transform(), "Label", "settings_language", 26, UiAnchors::Stretch(), {0, 0},
                                   Color::White(), TextAnchor::MiddleLeft);
    label->rectTransform().Stretch(12.0f, 0.0f, 360.0f, 0.0f);
    LocalizedText::Set(label, "settings_language");

    std::vector<LanguageButtons::Choice> choices;
    const auto& holders = Texts::Holders();
    const float width = 116.0f, gap = 8.0f;
    float x = -8.0f;
    // Walking the tables backwards while x falls by 124 keeps their order from left to right: with
    // three, the last sits at -8, the middle at -132 and the first at -256.
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) {   // laid out from the right
        const LanguageHolder& h = *it;
        // A language is named in its own words, whatever the current language.
        Button* b = UiFactory::MakeButton(&row->transform(), "Lang_" + h.lang, h.name, UiAnchors::At({1.0f, 0.5f}, {x, 0}),
                                          {width, 46.0f}, kOther, Color::White(), 22);
        b->gameObject().AddComponent<ButtonClickSound>();
        // The handler outlives this loop, so it holds its own copy of the code.
        std::string lang = h.lang;
        b->onClick.Subscribe([lang] { LocalizationInit::ChangeLanguageTo(lang); });
        choices.push_back({h.lang, b->GetComponent<Image>()});
        x -= width + gap;
    }
    return row->gameObject().AddComponent<LanguageButtons>([&](LanguageButtons& l) { l.choices = choices; });
}

}  // namespace gw
