#include "game/templates/InventoryTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/CargoIcons.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/InventoryResourcesList.h"
#include "game/economy/InventoryResourcesListItem.h"
#include "game/ui/Bounce.h"

namespace gw::InventoryTemplates {
namespace {

void Row(GameObject& root) {
    RectTransform* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {132, 30}; });
    root.AddComponent<Image>([](Image& i) {
        i.color = Color(0.05f, 0.12f, 0.2f, 0.62f);
        i.sprite = ProceduralSprites::RoundedRect(12);
        i.type = Image::Type::Sliced;
        i.raycastTarget = false;
    });
    Image* icon = UiFactory::Panel(&rt->transform(), "Icon", UiAnchors::At({0, 0.5f}, {6, 0}), {26, 26}, Color::White());
    icon->raycastTarget = false;
    Text* count = UiFactory::Label(&rt->transform(), "Count", "0", 20, UiAnchors::At({0, 0.5f}, {38, 0}), {90, 28},
                                   Color::White(), TextAnchor::MiddleLeft);
    // A shortage of this kind blinks the count red (off until the row asks for it).
    auto* blink = count->gameObject().AddComponent<BounceColours>([](BounceColours& b) {
        b.targetColour = Color(1.0f, 0.25f, 0.2f, 1.0f);
        b.speed = 6.0f;
        b.count = 2;
        b.useUnscaledTime = true;
    });
    blink->SetEnabled(false);
    auto* item = root.AddComponent<InventoryResourcesListItem>([&](InventoryResourcesListItem& r) {
        r.icon = icon;
        r.text = count;
        r.fadedWith = {&root};
    });
    Ref<BounceColours> blinkRef(blink);
    item->onNotEnoughEvent.Subscribe([blinkRef] {
        if (!blinkRef) return;
        if (blinkRef->enabled()) blinkRef->DoBounce();
        else blinkRef->SetEnabled(true);   // enabling starts the blink; it switches itself off after
    });
}

}  // namespace

InventoryResourcesList* Build(Transform* hud) {
    CargoIcons::Register();
    const Template& row = Templates::Register(kRow, Row);
    // Only the kinds in the hold, in columns of five: a full hold of nine kinds stays above
    // the stick on a wide screen's low canvas.
    constexpr int kRowsPerColumn = 5;
    const Vector2 cell{136.0f, 34.0f};
    RectTransform* list = UiFactory::Element(hud, "CargoList", UiAnchors::TopLeft({16, -132}),
                                             {2.0f * cell.x - 4.0f, kRowsPerColumn * cell.y - 4.0f});
    return list->gameObject().AddComponent<InventoryResourcesList>([&](InventoryResourcesList& l) {
        l.itemTemplate = &row;
        l.resources = CargoKinds::All();
        l.hideEmptyKinds = true;
        l.rowsPerColumn = kRowsPerColumn;
        l.cell = cell;
    });
}

}  // namespace gw::InventoryTemplates
