#pragma once
// Preloader: the loader scene's component. It loads the game's sea scene in the background
// with its activation held back, shows a bar that fills no faster than loadSpeed (so even
// an instant load takes 1 / loadSpeed seconds), a two-digit percentage with its sign and a marker at the
// bar's end, and once the bar is full hands over through the screen transition: the
// transition covers the screen, the held scene is let in, and the curtain lifts once this
// loader is gone.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class GameObject;
class Image;
class RectTransform;
class Text;
struct AsyncOperation;

class Preloader : public Component {
public:
    Ref<Image> progress;                    // filled horizontally with the shown progress
    Ref<RectTransform> progressIndicator;   // the marker at the bar's end
    Ref<Text> progressTextValue;            // "00%" .. "100%": the two-digit figure inside percentFormat
    std::string percentFormat = "{0}%";     // the label around the figure ("{0} %" in some languages)
    Ref<GameObject> progressNotZero;        // shown once the percentage has been set
    Action onLoadComplete;                  // raised as the loaded scene is let in
    float loadSpeed = 0.3f;                 // bar lengths per real second, at most
    bool isWorking = true;                  // cleared when the loader is disabled (its scene is gone)
    std::string sceneName = "main";         // the scene the loader loads
    // Starts the background load; the scene manager's by default (tests hand in their own).
    std::function<std::shared_ptr<AsyncOperation>(const std::string&)> startLoad;

    void Start() override;
    void OnDisable() override { isWorking = false; }

    bool GetWorkingStatus() const { return isWorking; }
    void UpdateProgress(float t);           // bar, percentage and marker for t in 0..1
    float shownProgress() const { return shown_; }

private:
    Routine Run();
    float shown_ = 0.0f;
};

}  // namespace gw
