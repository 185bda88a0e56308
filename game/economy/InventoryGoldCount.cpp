/*
 * Keeps a text equal to the player's gold by listening for changes between OnEnable and OnDisable.
 */
#include "game/economy/InventoryGoldCount.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/PlayersResources.h"

namespace gw {

void InventoryGoldCount::OnEnable() {
    if (!textField) textField = GetComponent<Text>();
    token_ = PlayersResources::gold().onChanged.Subscribe([this] { Refresh(); });
    // Changes made while the component was disabled were not heard, so the text is brought up to
    // date at once.
    Refresh();
}

void InventoryGoldCount::OnDisable() {
    PlayersResources::gold().onChanged.Unsubscribe(token_);
    token_ = 0;
}

void InventoryGoldCount::Refresh() {
    if (Text* t = textField.get()) t->text = fmt::format("{0}", PlayersResources::gold().value());
}

}  // namespace gw
