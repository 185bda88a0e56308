#include "game/ads/ButtonMoreGames.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
// splitmix64: a small generator of the component's own.
uint64_t Next(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
float Fraction(uint64_t& s) { return static_cast<float>(Next(s) >> 40) / static_cast<float>(1u << 24); }   // [0, 1)
}  // namespace

void ButtonMoreGames::Awake() {
    stream_ = Random::Seed() ^ 0x6D6F726547616D65ull;   // "moreGame"
    DrawDelay();
}

void ButtonMoreGames::DrawDelay() {
    const float lo = delayMin, hi = delayMax < delayMin ? delayMin : delayMax;
    // [lo, hi], both ends included as the engine's fractions are.
    delayTime = lo + (hi - lo) * (static_cast<float>(Next(stream_) % 1000001ull) / 1000000.0f);
}

void ButtonMoreGames::HideAll() {
    if (GameObject* b = button.get()) b->SetActive(false);
    for (const Ref<GameObject>& a : animations)
        if (GameObject* g = a.get()) g->SetActive(false);
}

void ButtonMoreGames::OnEnable() {
    StopAllRoutines();
    HideAll();
    StartRoutine(WaitAndShow());
}

void ButtonMoreGames::OnDisable() {
    // A disabled component's routine would still run and show the button again: the wait
    // stops here and goes on from the time left when the component is enabled again.
    StopAllRoutines();
    if (GameObject* b = button.get()) b->SetActive(false);
}

bool ButtonMoreGames::isShown() const {
    GameObject* b = button.get();
    return b && b->activeSelf();
}

Routine ButtonMoreGames::WaitAndShow() {
    while (delayTime > 0.0f) {
        co_await Wait::Frame();
        delayTime -= Time::deltaTime();
    }
    if (GameObject* b = button.get()) b->SetActive(true);
    std::vector<GameObject*> live;
    for (const Ref<GameObject>& a : animations)
        if (a) live.push_back(a.get());
    if (!live.empty()) {
        GameObject* chosen = live[static_cast<size_t>(Fraction(stream_) * static_cast<float>(live.size())) % live.size()];
        chosen->SetActive(true);
        if (Animator* anim = chosen->GetComponent<Animator>()) {
            const AnimatorStateInfo s = anim->GetCurrentAnimatorStateInfo();
            if (!s.name.empty()) anim->Play(s.name, 0.0f);   // from its beginning
        }
    }
}

void ButtonMoreGames::OnAnimationEnded() {
    StopAllRoutines();
    HideAll();
    if (showAnimationOnce) {
        gameObject().SetActive(false);
        return;
    }
    DrawDelay();
    StartRoutine(WaitAndShow());
}

void ButtonMoreGames::OnButtonClicked() {
    onClick.Raise();
    gameObject().SetActive(false);
}

}  // namespace gw
