/*
 * Builds a standard window with an empty message and an OK button that hides it, then hands the
 * window and the text to a StoreNoticeView, through which the notice is filled and shown.
 */
#include "game/templates/StoreNoticeTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/StoreNoticeView.h"

namespace gw::StoreNoticeTemplate {

StoreNoticeView* Build(GameObject& host) {
    WindowLayout layout;
    layout.name = "StoreNotice";
    layout.titleKey = "store_title";
    layout.size = {640, 300};
    layout.pauseGame = false;   // a notice, not a question: the sea goes on
    layout.dim = false;
    WindowParts w = WindowTemplates::Build(layout);
    Text* message = UiFactory::Label(&w.body->transform(), "Message", "", 24, UiAnchors::Stretch(), {0, 0},
                                     Color::White());
    // The 90 kept free at the bottom clear the OK button, which starts 10 up and is 64 high, so 16
    // remain between them.
    message->rectTransform().Stretch(10.0f, 90.0f, 10.0f, 0.0f);
    message->raycastTarget = false;
    Button* ok = WindowTemplates::AddButton(&w.body->transform(), "Ok", "store_ok", UiAnchors::Bottom({0, 10}),
                                            {220, 64});
    Ref<PopupWindow> popup(w.popup);
    ok->onClick.Subscribe([popup] {
        if (popup) popup->HideWindow();
    });
    // The view goes on host and not into the window, so it does not depend on the window being
    // active.
    return host.AddComponent<StoreNoticeView>([&](StoreNoticeView& v) {
        v.window = w.popup;
        v.text = message;
    });
}

}  // namespace gw::StoreNoticeTemplate
