/*
 * Activates the chosen object among a transform's children or a listed set and deactivates the
 * others; null or an object outside the set turns them all off.
 */
#include "game/ui/TabSwitcher.h"

#include "engine/scene/GameObject.h"

namespace gw {

void TabSwitcher::ShowTab(GameObject* tab) {
    std::vector<Transform*> kids = transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        GameObject& g = (*it)->gameObject();
        g.SetActive(&g == tab);
    }
}

void GameobjectSwitcher::ShowObject(GameObject* object) {
    for (auto& o : objects)
        if (GameObject* g = o.get()) g->SetActive(g == object);
}

}  // namespace gw
