#include "game/combat/HPBar2D.h"

#include "engine/scene/GameObject.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/core/SceneInfo.h"

namespace gw {

void HPBar2D::Start() {
    GameObject* layer = SceneInfo::level2DHolder();
    if (!layer) return;
    HPBar2DIndicator* ind = visualsTemplate.Instantiate(Vec::Zero, Quat::Identity(), &layer->transform());
    if (!ind) return;
    indicator = ind;
    ind->Init();
    ind->SetAlpha(0.0f);
}

void HPBar2D::OnBeforeRender() {
    if (indicator) indicator->UpdatePos(transform().position());
}

void HPBar2D::OnDestroy() {
    if (indicator) Destroy(&indicator->gameObject());
    indicator = nullptr;
}

void HPBar2D::SetHP(float h) {
    if (indicator) indicator->SetProgress(h);
}

}  // namespace gw
