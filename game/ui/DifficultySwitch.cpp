/*
 * Steps the difficulty with (current + 1) % 3, so level 2 goes back to 0, then reads it again for
 * the label.
 */
#include "game/ui/DifficultySwitch.h"

#include "engine/ui/Text.h"
#include "game/core/Difficulty.h"
#include "game/localisation/LocalizedText.h"

namespace gw {

void DifficultySwitch::Next() {
    const int32_t next = (static_cast<int32_t>(Difficulty::Current()) + 1) % 3;
    Difficulty::Set(static_cast<Difficulty::Level>(next));
    Refresh();
}

void DifficultySwitch::Refresh() {
    if (Text* t = label.get()) LocalizedText::Set(t, Difficulty::TextKey(Difficulty::Current()));
}

}  // namespace gw
