#pragma once
// StoreNoticeTemplate: the window that tells the player about the store (set aside, cannot
// store), a standard window with a message and an OK button, and its StoreNoticeView on host.
namespace gw {

class GameObject;
class StoreNoticeView;

namespace StoreNoticeTemplate {
StoreNoticeView* Build(GameObject& host);   // host: an object that lives as long as the HUD
}  // namespace StoreNoticeTemplate

}  // namespace gw
