#pragma once
// CollapsableSwitcherGroup: a set of expandable blocks of which one is open at a time.
// Created, it opens defaultExpandedItem at once; enabled (with autoExpandBlockAtEnable) it
// opens it again, animated.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class CollapsableSwitcher;

class CollapsableSwitcherGroup : public Component {
public:
    Ref<CollapsableSwitcher> defaultExpandedItem;
    bool autoExpandBlockAtEnable = true;
    std::vector<Ref<CollapsableSwitcher>> collapsables;

    void Awake() override;
    void OnEnable() override;

    void ExpandTab(CollapsableSwitcher* item, bool force);   // open item, close every other one, in list order
    void Expand(CollapsableSwitcher* item) { ExpandTab(item, false); }
    void ExpandDefaultBlock() { ExpandTab(defaultExpandedItem.get(), false); }
};

}  // namespace gw
