/*
 * Makes flags for the interface and for the world. An interface flag is a cloth picture with an
 * emblem on top, both handed to a component that colours them. A world flag is a pole with a cloth
 * model: another faction's flag is painted once, while the player's gets a component that holds
 * the choices of colours and icons. Pole meshes are shared by height for the length of a run.
 */
#include "game/templates/FlagPreviewTemplates.h"

#include "engine/core/RunContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/Factions.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"
#include "game/art/ClothArt.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/customisation/PlayersFlagPreviewMaterials.h"
#include "game/customisation/PlayersLook.h"
#include "game/customisation/ShipFlagMaterial.h"

namespace gw {
namespace {
// The pole of a flag of this height: every island flies two alike, so the run makes each
// height's pole once and the flags share it.
struct FlagPoleCache {
    std::vector<std::pair<float, std::shared_ptr<Mesh>>> byHeight;
};

// Searches the list for exactly the same height and adds a new mesh if there is none. Heights of
// 4.0 and 4.01 therefore make two poles, which is fine while callers pass fixed sizes.
std::shared_ptr<Mesh> SharedPoleMesh(float height) {
    auto& cache = RunState<FlagPoleCache>().byHeight;
    for (const auto& [h, mesh] : cache)
        if (h == height) return mesh;
    auto pole = Mesh::Create("flag pole");
    // A pole of height 5 is 0.06 + 0.06 = 0.12 thick at the foot and 0.084 at the top. Pole()
    // repeats this formula to place the cloth, so the two have to change together.
    const float thick = 0.06f + height * 0.012f;
    ArtShapes::Cylinder(*pole, {0, 0, 0}, thick, thick * 0.7f, height, 6, ArtPalette::WoodDark);
    ArtShapes::Cylinder(*pole, {0, height, 0}, thick * 1.6f, thick * 0.2f, thick * 2.0f, 6, ArtPalette::Gold);
    cache.emplace_back(height, pole);
    return pole;
}
}  // namespace

PlayersFlagPreviewImages* FlagPreviewTemplates::Image(Transform* parent, const std::string& name, const UiAnchors& at,
                                                      Vector2 size, bool isPlayersFlag, bool ignoreAlpha) {
    ClothArt::Register();
    gw::Image* base = UiFactory::Panel(parent, name, at, size, Color::White());
    base->raycastTarget = false;
    // A flag of 60 by 40 gets an emblem of 32 by 32.
    const float side = size.y * 0.8f;
    gw::Image* icon = UiFactory::Panel(&base->transform(), "Emblem", UiAnchors::Center(), {side, side}, Color::White());
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    return base->gameObject().AddComponent<PlayersFlagPreviewImages>([&](PlayersFlagPreviewImages& f) {
        f.isPlayersFlag = isPlayersFlag;
        f.ignoreAlphaChanel = ignoreAlpha;
        f.flagBase = base;
        f.flagIcon = icon;
    });
}

GameObject* FlagPreviewTemplates::Pole(Transform* parent, const std::string& name, Vector3 at, float height, float width,
                                       const Faction* faction) {
    ClothArt::Register();
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    auto pole = SharedPoleMesh(height);
    const float thick = 0.06f + height * 0.012f;
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = pole;
        r.material = Material::Create(Color::White(), "flag pole");
    });
    const float h = width * 0.62f;
    FlagModelParts flag = ClothArt::BuildFlag(&go->transform(), "Flag", width, h);
    // The cloth hangs one pole thickness below the top and just in front of the pole. With height
    // 5 and width 2 the cloth is 1.24 high, so it sits at 5 - 1.24 - 0.12 = 3.64.
    flag.root->transform().SetLocalPosition({0, height - h - thick, -thick});
    // A faction that is the player's own takes the path below, like no faction at all, so its flag
    // isn't fixed at the look it has now.
    if (faction && !PlayersLook::IsPlayers(faction)) {
        ShipFlagMaterial::Paint(flag.cloth.get(), flag.emblem, faction);
        return go;
    }
    const FactionPlayer* player = Factions::Player();
    flag.root->AddComponent<PlayersFlagPreviewMaterials>([&](PlayersFlagPreviewMaterials& p) {
        // Without a player faction the choices stay unset, but the renderers are still linked.
        if (player) {
            p.factoryBaseColours = player->factoryBaseColours;
            p.factoryIcons = player->factoryIcons;
            p.factoryIconsColours = player->factoryIconsColours;
        }
        p.renderer = flag.cloth;
        p.emblemRenderers = flag.emblem;
    });
    return go;
}

}  // namespace gw
