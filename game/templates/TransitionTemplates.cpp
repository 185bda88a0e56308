/*
 * Builds one canvas with three full-screen graphics, each moved by its own animator, and gives the
 * animators to a TransitionEffect on the same canvas. A look's clip drives one cover value from 0
 * to 1 or back, and a setter turns that value into alpha, iris opening or fill. When a clip ends,
 * its event goes through onEvent to OnShowed or OnHided on the effect. Ensure is the way in: it
 * returns the existing effect if there is one and otherwise builds the whole set in the persistent
 * scene.
 */
#include "game/templates/TransitionTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/IrisImage.h"
#include "game/ui/TransitionEffect.h"
#include "game/ui/UiContent.h"

namespace gw {
namespace {
const Color kCurtain(0.02f, 0.06f, 0.11f, 1.0f);

// A look's animation: "Covering" (the default state) runs the cover value from 0 to 1 and
// reports "covered"; "closed" true switches to "Uncovering", 1 to 0, then "uncovered".
ControllerPtr LookController(const std::string& name, AnimSetter cover, AnimSetter uncover) {
    const UiContent& ui = UiContent::Get();
    auto in = AnimationClip::Create(name + "_cover", ui.transitionCover);
    in->Custom("", name + "_in", std::move(cover), AnimationCurve::Line(0, 0, ui.transitionCover, 1, Ease::InOutSine))
        .Event(ui.transitionCover, "covered");
    auto out = AnimationClip::Create(name + "_uncover", ui.transitionUncover);
    out->Custom("", name + "_out", std::move(uncover), AnimationCurve::Line(0, 1, ui.transitionUncover, 0, Ease::InOutSine))
        .Event(ui.transitionUncover, "uncovered");
    auto c = AnimatorController::Create();
    c->Bool("closed", false).State("Covering", in).State("Uncovering", out);
    // The zero duration makes this a hard switch with no blend: Covering ends at 1 and Uncovering
    // starts at 1, so the curtain does not jump. No transition leads back, so clearing "closed"
    // does not replay the cover.
    c->Transition("Covering", "Uncovering").If("closed").Duration(0.0f);
    return c;
}

Animator* MakeLook(const std::string& name, Graphic* graphic, AnimSetter cover, AnimSetter uncover) {
    graphic->raycastTarget = true;   // taps do not reach the game under the curtain
    return graphic->gameObject().AddComponent<Animator>([&](Animator& a) {
        a.controller = LookController(name, std::move(cover), std::move(uncover));
        // The curtain keeps moving even when game time is slowed or paused.
        a.useUnscaledTime = true;
    });
}

template <typename G>
G* Full(Transform* canvas, const std::string& name) {
    RectTransform* rt = UiFactory::Element(canvas, name, UiAnchors::Stretch(), {0, 0});
    return rt->gameObject().AddComponent<G>([](G& g) { g.color = kCurtain; });
}

void SetAlpha(GameObject& g, float v) {
    if (auto* i = g.GetComponent<Image>()) i->color.a = v;
}
void SetIris(GameObject& g, float v) {
    // Open runs against the cover value: a cover of 0.25 leaves the iris 0.75 open, and 1 shuts
    // it.
    if (auto* i = g.GetComponent<IrisImage>()) i->open = 1.0f - v;
}
// The wipe comes in from the left and leaves to the right.
void WipeIn(GameObject& g, float v) {
    if (auto* i = g.GetComponent<Image>()) {
        i->fillOrigin = Image::OriginLeft;
        i->fillAmount = v;
    }
}
void WipeOut(GameObject& g, float v) {
    if (auto* i = g.GetComponent<Image>()) {
        // At a cover of 1 the image is full from either side, so the change of origin does not
        // show; at 0.25 only the right quarter is left.
        i->fillOrigin = Image::OriginRight;
        i->fillAmount = v;
    }
}

void Build() {
    Canvas* canvas = UiFactory::MakeCanvas("Transition", {1280, 720}, 0.5f, 1000);
    Transform* t = &canvas->transform();
    std::vector<Ref<Animator>> looks;
    looks.emplace_back(MakeLook("fade", Full<Image>(t, "Fade"), SetAlpha, SetAlpha));
    looks.emplace_back(MakeLook("iris", Full<IrisImage>(t, "Iris"), SetIris, SetIris));
    Image* wipe = Full<Image>(t, "Wipe");
    // The setters write fillAmount, which shows only on an image of the Filled type.
    wipe->type = Image::Type::Filled;
    wipe->fillMethod = Image::FillMethod::Horizontal;
    looks.emplace_back(MakeLook("wipe", wipe, WipeIn, WipeOut));
    TransitionEffect* fx = canvas->gameObject().AddComponent<TransitionEffect>([&](TransitionEffect& e) { e.animators = looks; });
    Ref<TransitionEffect> ref(fx);
    for (auto& a : looks)
        a->onEvent.Subscribe([ref](const AnimationEvent& e) {
            if (!ref) return;
            if (e.name == "covered") ref->OnShowed();
            if (e.name == "uncovered") ref->OnHided();
        });
}
}  // namespace

namespace TransitionTemplates {
TransitionEffect* Ensure() {
    if (TransitionEffect* t = TransitionEffect::instance()) return t;
    // Build returns nothing, so the new effect is fetched through instance() afterwards.
    SceneManager::BuildPersistent(Build);
    return TransitionEffect::instance();
}
}  // namespace TransitionTemplates

}  // namespace gw
