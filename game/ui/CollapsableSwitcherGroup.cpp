/*
 * Opens one block of the list and collapses the others; a null item, or one outside the list,
 * leaves them all collapsed.
 */
#include "game/ui/CollapsableSwitcherGroup.h"

#include "game/ui/CollapsableSwitcher.h"

namespace gw {

void CollapsableSwitcherGroup::Awake() { ExpandTab(defaultExpandedItem.get(), true); }

void CollapsableSwitcherGroup::OnEnable() {
    if (autoExpandBlockAtEnable) ExpandTab(defaultExpandedItem.get(), false);
}

void CollapsableSwitcherGroup::ExpandTab(CollapsableSwitcher* item, bool force) {
    for (auto& c : collapsables) {
        if (!c) continue;
        if (c.get() == item) c->Expand(force);
        else c->Hide(force);
    }
}

}  // namespace gw
