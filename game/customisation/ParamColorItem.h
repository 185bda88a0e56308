#pragma once
// ParamColorItem: a tile that shows a colour. An "own colour" entry (almost transparent)
// shows what lies below the colour: the tile's "none" picture.
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/customisation/ParamBaseItem.h"

namespace gw {

class ParamColorItem : public ParamBaseItem<Color> {
public:
    Ref<Image> image;   // coloured with the item

    void InitGraphics(const Details& item) override {
        if (Image* i = image.get()) i->color = item.item;
    }
};

}  // namespace gw
