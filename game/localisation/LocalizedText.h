#pragma once
// LocalizedText: keeps the Text on its object in the current language. It shows the text of
// `LocalizationKey` when enabled and again whenever the language changes, and takes the
// language's font (the map font with `mapFont`) for texts of the normal style.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Text;

class LocalizedText : public Component {
public:
    std::string LocalizationKey;   // empty: the text is left alone
    bool mapFont = false;          // a map label: the language's map font

    void Localize();               // show the key's text now
    void OnEnable() override;
    void OnDisable() override;

    // Puts a LocalizedText on the text's object (once) with this key and localises it.
    static LocalizedText* Set(Text* text, const std::string& key);

private:
    EventToken token_ = 0;
};

}  // namespace gw
