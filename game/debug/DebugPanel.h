#pragma once
// DebugPanel: the developers' panel in the sea scene, opened and closed with F10. It is built
// only when the debug tools are allowed (a debug build, or --debug), so a player never meets
// it. It adds gold and cargo, wipes the stored data (after a confirmation; the game closes),
// takes a preview shot of every island from its parking camera into a folder, starts a test
// battle around the ship, brings a shower at once and toggles slow motion.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class PopupWindow;
class SlowMo;
class Text;
class WeatherRain;

class DebugPanel : public Component {
public:
    static constexpr int kGold = 1000;
    static constexpr int kCargo = 10;
    static constexpr int kBattleShips = 3;

    Ref<PopupWindow> window;
    Ref<PopupWindow> confirmWipe;
    Ref<Text> status;                   // one line under the buttons
    Ref<WeatherRain> weather;           // may be null
    Ref<SlowMo> slowMo;                 // may be null; disabled until switched on

    void Update() override;             // F10
    void Toggle();
    void AddGold();
    void AddCargo();
    void AskWipe();                     // the confirmation
    void Wipe();                        // the game closes; the store is emptied as it does
    void TakeIslandPreviews();
    void StartTestBattle();
    void InstantWeather();
    void ToggleSlowMotion();
    int previewsTaken() const { return previews_; }

private:
    Routine Previews();
    void Say(const std::string& key, const std::string& a = {}, const std::string& b = {});
    int previews_ = 0;
    bool capturing_ = false;
};

}  // namespace gw
