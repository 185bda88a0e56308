/*
 * Passes the three calls on to the displays in list order, skipping empty entries, so a list
 * without displays does nothing.
 */
#include "game/fishing/FishingProgress.h"

namespace gw {

void FishingProgressList::SetProgress(float fraction) {
    for (auto& d : displays)
        if (d) d->SetProgress(fraction);
}

void FishingProgressList::ShowProgress(int32_t fishingParam) {
    for (auto& d : displays)
        if (d) d->ShowProgress(fishingParam);
}

void FishingProgressList::HideProgress() {
    for (auto& d : displays)
        if (d) d->HideProgress();
}

}  // namespace gw
