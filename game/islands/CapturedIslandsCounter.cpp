#include "game/islands/CapturedIslandsCounter.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/islands/IslandCapturable.h"

namespace gw {
namespace {
struct Figures {
    int total = 0, captured = 0;
    bool allVisited = true;
};

Figures Count() {
    Faction* player = IslandCapturable::PlayersFaction();
    Figures f;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
        ++f.total;
        if (i->GetActualFaction() == player) ++f.captured;
        if (!i->IsIslandVisited()) f.allVisited = false;
    }
    return f;
}
}  // namespace

bool CapturedIslandsCounter::MakeText(std::string& text) {
    const Figures f = Count();
    text = f.allVisited ? fmt::format("{0} / {1}", f.captured, f.total) : fmt::format("{0} / ??", f.captured);
    return f.captured != f.total;
}

void CapturedIslandsCounter::OnEnable() { Refresh(); }

void CapturedIslandsCounter::Update() {
    const Figures f = Count();
    if (f.captured != captured_ || f.total != total_ || f.allVisited != allVisited_) Refresh();
}

void CapturedIslandsCounter::Refresh() {
    const Figures f = Count();
    captured_ = f.captured;
    total_ = f.total;
    allVisited_ = f.allVisited;
    Text* t = counterText.get();
    if (!t) return;
    std::string s;
    const bool show = MakeText(s);
    t->text = s;
    t->SetEnabled(show);
    if (GameObject* p = panel.get()) p->SetActive(show);
}

}  // namespace gw
