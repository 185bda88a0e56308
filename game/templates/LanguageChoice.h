#pragma once
// LanguageChoice: the language row of the settings window: the label "Language" and one
// button per language table, each in its own words ("English", "Español", "Русский"). A
// press switches the whole game at once and is stored; the current language's button is lit.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Image;
class RectTransform;

// Lights the button of the current language and dims the others.
class LanguageButtons : public Component {
public:
    struct Choice {
        std::string lang;
        Ref<Image> background;
    };
    std::vector<Choice> choices;

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken token_ = 0;
};

namespace LanguageChoice {
LanguageButtons* Build(RectTransform* row);   // fills an empty row: "Label" and "Lang_<code>" buttons
}  // namespace LanguageChoice

}  // namespace gw
