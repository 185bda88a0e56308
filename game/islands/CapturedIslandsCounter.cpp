/*
 * Keeps a capture tally on screen by polling the live island list instead of listening for capture
 * events. Each frame Count builds fresh figures and Update compares them with shown_; only a
 * difference reaches Refresh, which composes the text and switches it and the panel on or off. An
 * empty list gives 0 of 0, which counts as complete and hides the counter.
 */
#include "game/islands/CapturedIslandsCounter.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

CapturedIslandsCounter::Figures CapturedIslandsCounter::Count() {
    Faction* player = IslandCapturable::PlayersFaction();
    Figures f;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
        ++f.total;
        if (i->GetActualFaction() == player) ++f.captured;
        if (!i->IsIslandVisited()) f.allVisited = false;
    }
    return f;
}

bool CapturedIslandsCounter::Compose(const Figures& f, std::string& text) {
    text = f.allVisited ? fmt::format("{0} / {1}", f.captured, f.total) : fmt::format("{0} / ??", f.captured);
    return f.captured != f.total;
}

bool CapturedIslandsCounter::MakeText(std::string& text) { return Compose(Count(), text); }

void CapturedIslandsCounter::OnEnable() { Refresh(Count()); }

void CapturedIslandsCounter::Update() {
    const Figures f = Count();
    if (f != shown_) Refresh(f);
}

void CapturedIslandsCounter::Refresh(const Figures& f) {
    // Stored before the null test, so a missing text does not make Update call Refresh again every
    // frame.
    shown_ = f;
    Text* t = counterText.get();
    if (!t) return;
    std::string s;
    const bool show = Compose(f, s);
    t->text = s;
    t->SetEnabled(show);
    if (GameObject* p = panel.get()) p->SetActive(show);
}

}  // namespace gw
