#include "game/core/Preloader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

void Preloader::Start() { StartRoutine(Run()); }

void Preloader::UpdateProgress(float t) {
    shown_ = t;
    if (Image* bar = progress.get()) bar->fillAmount = t;
    if (Text* text = progressTextValue.get()) {
        int n = Mathf::RoundToInt(std::max(t, 0.0f) * 100.0f);
        std::string figure = fmt::format("{0:02}", n);
        // The label comes from the language tables; one that is not a usable pattern shows the bare figure.
        try {
            text->text = fmt::format(fmt::runtime(percentFormat), figure);
        } catch (const fmt::format_error&) {
            text->text = figure;
        }
        if (GameObject* g = progressNotZero.get(); g && !g->activeSelf()) g->SetActive(true);
    }
    if (RectTransform* marker = progressIndicator.get()) marker->SetAnchors({t, 1.0f}, {t, 1.0f});
}

Routine Preloader::Run() {
    UpdateProgress(0.0f);
    co_await Wait::Frame();
    co_await Wait::RealSeconds(0.1);
    std::shared_ptr<AsyncOperation> op = startLoad ? startLoad(sceneName) : SceneManager::LoadSceneAsync(sceneName);
    op->allowSceneActivation = false;   // held at 0.9 until the screen is covered
    float p = 0.0f;
    while (p < 1.0f) {
        co_await Wait::Frame();
        // A held load stops at 0.9: from there the bar may run to its end.
        float target = op->progress >= 0.89f ? 1.0f : op->progress;
        // Unscaled time keeps the bar moving while the game's time is stopped. At 0.3 per second,
        // a 20 ms frame adds at most 0.006.
        p = Mathf::MoveTowards(p, target, loadSpeed * Time::unscaledDeltaTime());
        UpdateProgress(p);
    }
    // The callbacks can outlive this loader, so they check the reference before use.
    Ref<Preloader> self(this);
    TransitionEffect::ShowEffect(
        [op, self] {
            op->allowSceneActivation = true;
            if (self) self->onLoadComplete.Raise();
        },
        [self] { return self && self->GetWorkingStatus(); });
    // The new scene replaces this one.
}

}  // namespace gw
