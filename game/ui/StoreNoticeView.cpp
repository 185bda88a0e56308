/*
 * Each update moves new storage notices into a queue and shows them one at a time in a popup
 * window. A notice stays at the front until its window has closed.
 */
#include "game/ui/StoreNoticeView.h"

#include "engine/ui/Text.h"
#include "game/localisation/LocalizedText.h"
#include "game/ui/PopupWindow.h"

namespace gw {

const char* StoreNoticeView::TextKey(Storage::Notice n) {
    switch (n) {
        case Storage::Notice::SetAside: return "store_set_aside";
        case Storage::Notice::CannotStore: return "store_cannot_store";
    }
    return "store_cannot_store";
}

void StoreNoticeView::Update() {
    // Taken before the window check, so notices wait in the queue while there is no window.
    for (Storage::Notice n : Storage::TakeNotices()) queue_.push_back(n);
    PopupWindow* w = window.get();
    if (!w) return;
    if (showing_) {
        // Waiting out the hide animation keeps the text from changing in a window still on screen.
        if (w->IsOpen() || w->IsHiding()) return;
        showing_ = false;   // closed: the next notice, if any
        queue_.pop_front();
    }
    if (queue_.empty()) return;
    if (Text* t = text.get()) LocalizedText::Set(t, TextKey(queue_.front()));   // follows a change of language
    w->Show();
    showing_ = true;
}

}  // namespace gw
