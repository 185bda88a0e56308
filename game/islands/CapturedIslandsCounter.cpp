#include "game/islands/CapturedIslandsCounter.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

bool CapturedIslandsCounter::MakeText(std::string& text) {
    Faction* player = IslandCapturable::PlayersFaction();
    int total = 0, captured = 0;
    bool allVisited = true;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
        ++total;
        if (i->GetActualFaction() == player) ++captured;
        if (!i->IsIslandVisited()) allVisited = false;
    }
    text = allVisited ? fmt::format("{0} / {1}", captured, total) : fmt::format("{0} / ??", captured);
    return captured != total;
}

void CapturedIslandsCounter::OnEnable() {
    Text* t = counterText.get();
    if (!t) return;
    std::string s;
    const bool show = MakeText(s);
    t->text = s;
    t->SetEnabled(show);
}

}  // namespace gw
