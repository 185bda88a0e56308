/*
 * Listens for language changes only while enabled; a change missed while disabled is made up by
 * the Localize call in OnEnable.
 */
#include "game/localisation/LocalizedText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/Texts.h"

namespace gw {

void LocalizedText::Localize() {
    Text* t = GetComponent<Text>();
    if (!t) return;
    if (!LocalizationKey.empty()) t->text = Texts::Get(LocalizationKey);
    // Other styles keep their own font, as does a normal text when the language has none.
    if (t->fontStyle == Text::FontStyle::Normal) {
        const auto& f = mapFont ? Texts::fontMap() : Texts::font();
        if (f) t->font = f;
    }
}

void LocalizedText::OnEnable() {
    Localize();
    token_ = Texts::onLanguageChanged().Subscribe([this] { Localize(); });
}

void LocalizedText::OnDisable() {
    Texts::onLanguageChanged().Unsubscribe(token_);
    token_ = 0;
}

LocalizedText* LocalizedText::Set(Text* text, const std::string& key) {
    if (!text) return nullptr;
    LocalizedText* l = text->GetComponent<LocalizedText>();
    if (!l) l = text->gameObject().AddComponent<LocalizedText>();
    l->LocalizationKey = key;
    // Needed for a component that was already enabled, whose OnEnable ran with the old key.
    l->Localize();
    return l;
}

}  // namespace gw
