#include "game/customisation/ParamLeftRightEditor.h"

#include <algorithm>
#include <cstdint>

#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/ItemsFactory.h"
#include "game/customisation/PlayersLook.h"

namespace gw {

void ParamLeftRightEditor::Awake() {
    storage = PlayersLook::FlagSetting(paramType);
    if (!storage) storage = &PlayerSettings::Get().flagColor;   // an unknown setting edits the flag's colour
}

namespace {
// The stored position held into 0..n-1 first: a stored value beyond the catalogue (or below
// zero) steps from the nearest end instead of storing a position that is not there.
int32_t Position(int32_t value, int n) { return std::clamp(value, 0, n - 1); }
}  // namespace

void ParamLeftRightEditor::OnRight() {
    if (!storage || !itemsFactory || itemsFactory->GetItemsCount() == 0) return;
    const int n = itemsFactory->GetItemsCount();
    storage->SetValue((Position(storage->value(), n) + 1) % n);
}

void ParamLeftRightEditor::OnLeft() {
    if (!storage || !itemsFactory || itemsFactory->GetItemsCount() == 0) return;
    const int n = itemsFactory->GetItemsCount();
    storage->SetValue((n + Position(storage->value(), n) - 1) % n);
}

}  // namespace gw
