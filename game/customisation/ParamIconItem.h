#pragma once
// ParamIconItem: a tile that shows a picture of a catalogue (an emblem), by its sprite name.
#include <string>

#include "engine/ui/Image.h"
#include "game/customisation/ParamBaseItem.h"
#include "game/ui/Icons.h"

namespace gw {

class ParamIconItem : public ParamBaseItem<std::string> {
public:
    Ref<Image> image;   // shows the item's picture

    void InitGraphics(const Details& item) override {
        if (Image* i = image.get()) i->sprite = Icons::Find(item.item);
    }
};

}  // namespace gw
