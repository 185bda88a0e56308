#include "game/customisation/ParamLeftRightEditor.h"

#include <algorithm>
#include <cstdint>

#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/ItemsFactory.h"

namespace gw {

void ParamLeftRightEditor::Awake() {
    PlayerSettings::Table& s = PlayerSettings::Get();
    switch (paramType) {
        case 1: storage = &s.flagDetail; break;
        case 2: storage = &s.flagDetailColor; break;
        case 3: storage = &s.flagIcon; break;
        case 4: storage = &s.flagIconColor; break;
        default: storage = &s.flagColor; break;
    }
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
