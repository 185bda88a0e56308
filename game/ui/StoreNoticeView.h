#pragma once
// StoreNoticeView: tells the player that the stored progress was set aside (damaged, or
// another program's file) or that this run's progress cannot be stored. Each notice comes
// once a run, in a window of its own; several come one after the other. The window does
// not stop the game; its button, its cross and the back key close it. Notices raised while
// no HUD exists wait for the next one.
#include <deque>

#include "engine/scene/Component.h"
#include "engine/storage/Storage.h"

namespace gw {

class PopupWindow;
class Text;

class StoreNoticeView : public Component {
public:
    Ref<PopupWindow> window;    // the notice window (hidden between notices)
    Ref<Text> text;             // its message

    void Update() override;
    static const char* TextKey(Storage::Notice n);   // the language key of a notice's message

private:
    std::deque<Storage::Notice> queue_;
    bool showing_ = false;      // the window was opened for queue_.front()
};

}  // namespace gw
