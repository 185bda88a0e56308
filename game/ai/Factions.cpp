/*
 * Reads the faction list from a content file into a run-wide State that owns the factions; the
 * list and the player pointer only refer to them. EnsureLoaded is the usual way in: it loads the
 * catalogues first, because Load resolves ids in them, and then the factions if they are not
 * loaded yet. Find, List and Player read what is there and load nothing. Load throws ContentError
 * at the first bad value it meets, naming the file and the key path.
 */
#include "game/ai/Factions.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/art/ClothArt.h"
#include "game/core/Content.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/customisation/ShipMaterials.h"

namespace gw {

Factions::State& Factions::Get() { return RunState<State>(); }
bool Factions::IsLoaded() { return Get().loaded; }
const FactionsList& Factions::List() { return Get().list; }
FactionPlayer* Factions::Player() { return Get().player; }

void Factions::EnsureLoaded() {
    Catalogues::EnsureLoaded();
    if (!IsLoaded()) Load();
}

// An exact match in file order, null for an unknown name; Load keeps names unique, so the first
// hit is the only one.
Faction* Factions::Find(const std::string& name) {
    for (auto& f : Get().owned)
        if (f->name == name) return f.get();
    return nullptr;
}

namespace {

// The finder is passed in so that colour and icon catalogues share one lookup and one error; the
// result is never null.
template <typename F>
const F* Catalogue(const nlohmann::json& e, const char* key, F* (*find)(const std::string&), const std::string& path) {
    std::string id = Content::String(e, key, Factions::kFile, path);
    const F* f = find(id);
    if (!f) throw ContentError(Factions::kFile, Content::Join(path, key), "no catalogue with id '" + id + "'");
    return f;
}

}  // namespace

void Factions::Load() {
    const std::string file = kFile;
    nlohmann::json root = Content::LoadFile(file);
    // Everything is built in a local State, so a throw leaves the current one as it was.
    State fresh;
    const auto& list = Content::Array(root, "factions", file, "");
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        std::string p = Content::Index("factions", i);
        std::unique_ptr<Faction> f;
        if (Content::BoolOr(e, "player", false, file, p)) {
            if (fresh.player) throw ContentError(file, Content::Join(p, "player"), "only one faction can be the player's");
            auto fp = std::make_unique<FactionPlayer>();
            // Moving the unique_ptr does not move the object, so this plain pointer stays valid.
            fresh.player = fp.get();
            f = std::move(fp);
        } else {
            f = std::make_unique<Faction>();
        }
        f->name = Content::String(e, "name", file, p);
        if (f->name.empty()) throw ContentError(file, Content::Join(p, "name"), "must not be empty");
        if (!names.insert(f->name).second)
            throw ContentError(file, Content::Join(p, "name"), "the name '" + f->name + "' is used twice");
        f->id = Content::Int(e, "id", {0, 9999}, file, p);
        // The field's own default is passed as the fallback, so a missing colour keeps it.
        f->sailsColor = Content::ColorOr(e, "sailsColor", f->sailsColor, file, p);
        f->baseColor = Content::ColorOr(e, "baseColor", f->baseColor, file, p);
        f->detailsColor = Content::ColorOr(e, "detailsColor", f->detailsColor, file, p);
        f->iconColor = Content::ColorOr(e, "iconColor", f->iconColor, file, p);
        f->flagBase = Content::StringOr(e, "flagBase", "", file, p);
        f->flagDetails = Content::StringOr(e, "flagDetails", "", file, p);
        f->flagIcon = Content::StringOr(e, "flagIcon", "", file, p);
        f->sailMaterial = Content::StringOr(e, "sailMaterial", "", file, p);
        f->flagMaterial = Content::StringOr(e, "flagMaterial", "", file, p);
        // The pictures and materials are drawn by the game: a name it does not draw is a typo.
        if (!f->flagBase.empty() && f->flagBase != ClothArt::kFlagBase)
            throw ContentError(file, Content::Join(p, "flagBase"), "must be \"" + std::string(ClothArt::kFlagBase) + "\"");
        if (!f->flagIcon.empty() && !ClothArt::IsEmblem(f->flagIcon))
            throw ContentError(file, Content::Join(p, "flagIcon"), "no emblem '" + f->flagIcon + "'");
        const std::pair<const char*, const std::string*> materials[] = {{"sailMaterial", &f->sailMaterial},
                                                                         {"flagMaterial", &f->flagMaterial}};
        for (const auto& [key, m] : materials)
            if (!m->empty() && !ShipMaterials::IsKnown(*m))
                throw ContentError(file, Content::Join(p, key), "no material '" + *m + "'");
        // True for the player's entry alone; entries before it compare against null.
        if (f.get() == fresh.player) {
            FactionPlayer& fp = *fresh.player;
            fp.factoryBaseColours = Catalogue<ColorsFactory>(e, "factoryBaseColours", &Catalogues::FindColors, p);
            fp.factoryIcons = Catalogue<IconsFactory>(e, "factoryIcons", &Catalogues::FindIcons, p);
            fp.factoryIconsColours = Catalogue<ColorsFactory>(e, "factoryIconsColours", &Catalogues::FindColors, p);
            // The player's choice picks from this catalogue, so its emblems are checked now rather
            // than when one is drawn.
            for (const auto& item : fp.factoryIcons->items)
                if (!ClothArt::IsEmblem(item.item))
                    throw ContentError(Catalogues::kFile, "icons." + fp.factoryIcons->factoryId,
                                       "no emblem '" + item.item + "' (item " + std::to_string(item.index) + ")");
            // The hub's sails palette; without a hub, the run's "sails" catalogue.
            fp.sailsPalette = []() -> const ColorsFactory* {
                // The hub is looked up at the time of the call, so factions loaded before it
                // exists still find its palette later.
                if (SceneInfo* hub = SceneInfo::instance(); hub && hub->sailsPalette) return hub->sailsPalette;
                return Catalogues::FindColors(Catalogues::kSailsPalette);
            };
        }
        // Must come before the move, which leaves f empty.
        fresh.list.factions.push_back(f.get());
        fresh.owned.push_back(std::move(f));
    }
    // This also rules out an empty list, so the upper bound below is at least 0; three factions
    // allow 0 to 2.
    if (!fresh.player) throw ContentError(file, "factions", "needs one faction marked \"player\": true");
    // A position in the list above.
    fresh.list.defaultFaction = Content::IntOr(root, "defaultFaction", 0,
                                               {0, static_cast<int32_t>(fresh.list.factions.size()) - 1}, file, "");
    fresh.loaded = true;
    // Replacing a loaded State destroys its factions, so plain pointers to the old ones end here.
    Get() = std::move(fresh);
}

}  // namespace gw
