#pragma once
// ParamBaseItem: one tile of an editor's strip: an item of a catalogue (a colour or a
// picture), its price while it is not owned, a look for "selected" and a mark on the last
// owned choice. The editor hands it the two checks; a press raises onClick with the item's
// index. The colour and picture tiles draw the item (InitGraphics).
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/customisation/ItemsFactory.h"

namespace gw {

template <typename T>
class ParamBaseItem : public Component {
public:
    using Details = typename ItemsFactory<T>::ItemDetails;
    using Check = std::function<bool(int32_t)>;

    Ref<Text> costText;                   // the price, shown while not owned; may be null
    Ref<GameObject> stateNormal;          // look when not selected; may be null
    Ref<GameObject> stateSelected;        // look when selected; may be null
    Ref<GameObject> stateActive;          // the mark of the last owned choice; may be null
    Event<int32_t> onClick;               // the item index, when the tile is pressed
    int32_t index = 0;                    // the item index
    int32_t cost = 0;                     // its price; 0 once owned
    Check IsItemActive;                   // item index -> is the last owned choice
    Check IsItemBuyed;                    // item index -> owned

    virtual void InitGraphics(const Details& /*item*/) {}   // draws the item

    void Init(const Details& item, Check owned, Check active, bool selected) {
        InitGraphics(item);
        index = item.index;
        cost = item.cost;
        IsItemBuyed = std::move(owned);
        IsItemActive = std::move(active);
        SetSelected(selected);
    }
    void SetSelected(bool s) {
        if (GameObject* n = stateNormal.get()) n->SetActive(!s);
        if (GameObject* sel = stateSelected.get()) sel->SetActive(s);
        RefreshState();
    }
    void SetSelectedByIndex(int32_t i) { SetSelected(i == index); }
    void SetActive(bool a) {
        if (GameObject* m = stateActive.get()) m->SetActive(a);
    }
    void RefreshState() {
        if (cost <= 0) cost = 0;
        else if (IsItemBuyed && IsItemBuyed(index)) cost = 0;
        else if (Text* t = costText.get()) t->text = std::to_string(cost);
        if (Text* t = costText.get()) t->gameObject().SetActive(cost > 0);
        SetActive(IsItemActive && IsItemActive(index));
    }
    void OnClicked() { onClick.Raise(index); }
};

}  // namespace gw
