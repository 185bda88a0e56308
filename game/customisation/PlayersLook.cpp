/*
 * Finds the player's faction, palettes and flag settings for the parts that draw the player's
 * look, and paints emblem layers for them. The listener subscribes one callback to several stored
 * values and keeps each token beside its value, so that Clear can undo them all.
 */
#include "game/customisation/PlayersLook.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/Factions.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SceneInfo.h"
#include "game/ui/Icons.h"

namespace gw {

Faction* PlayersLook::PlayersFaction() {
    if (SceneInfo* hub = SceneInfo::instance())
        if (Faction* f = hub->playersFaction.get()) return f;
    return Factions::Player();
}

// The null test comes first because PlayersFaction may be null too, and two nulls would otherwise
// count as a match.
bool PlayersLook::IsPlayers(const Faction* f) { return f && f == PlayersFaction(); }

const ColorsFactory* PlayersLook::SailsPalette() {
    SceneInfo* hub = SceneInfo::instance();
    return hub ? hub->sailsPalette : nullptr;
}

const ColorsFactory* PlayersLook::HullPalette() {
    SceneInfo* hub = SceneInfo::instance();
    return hub ? hub->hullPalette : nullptr;
}

// The flag's settings are the first five stored settings (PT_FLAG_COLOR .. PT_FLAG_ICON_COLOR).
static_assert(PlayerSettings::PT_FLAG_COLOR == 0 && PlayersLook::kFlagSettings == PlayerSettings::PT_FLAG_ICON_COLOR + 1);

// An index outside the range, such as -1 or 5, gives null, which Listen skips and
// ParamLeftRightEditor replaces with the flag colour.
PlayerDataValueInt* PlayersLook::FlagSetting(int i) {
    return i >= PlayerSettings::PT_FLAG_COLOR && i < kFlagSettings ? PlayerSettings::GetStorageIntByType(i) : nullptr;
}

void PlayersLook::PaintEmblem(const std::vector<Ref<MeshRenderer>>& layers, const std::string& emblem, const Color& colour) {
    const UiSprite picture = Icons::Find(emblem);
    for (const Ref<MeshRenderer>& ref : layers) {
        MeshRenderer* r = ref.get();
        if (!r) continue;
        Material& m = r->OwnMaterial();
        m.texture = picture.texture;
        m.color = colour;
        // Set on each paint, so a layer hidden for want of a picture shows again once an emblem
        // has one.
        r->visible = picture.texture != nullptr;
    }
}

void StoredValuesListener::Listen(PlayerDataValueInt* value, Event<>::Fn fn) {
    if (!value) return;
    tokens_.push_back({value, value->onChanged.Subscribe(std::move(fn))});
}

void StoredValuesListener::ListenToFlag(const Event<>::Fn& fn) {
    for (int i = 0; i < PlayersLook::kFlagSettings; ++i) Listen(PlayersLook::FlagSetting(i), fn);
}

void StoredValuesListener::Clear() {
    // The values are held by plain pointer and used here, so they must outlive the listener or its
    // last Clear.
    for (const Held& h : tokens_) h.value->onChanged.Unsubscribe(h.token);
    tokens_.clear();
}

}  // namespace gw
