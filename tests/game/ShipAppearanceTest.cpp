// Ships show their faction, the player's ships the player's choices: sails, hull colours and
// the flag, in the sea builder's scene with the shipped content; flags in the interface and
// on poles; the flag on a ship's bar.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/art/ArtPalette.h"
#include "game/combat/HPBar2D.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/customisation/PlayersFlagPreviewMaterials.h"
#include "game/customisation/ShipFlagMaterial.h"
#include "game/customisation/ShipSailsMaterial.h"
#include "game/customisation/ShipWoodMaterial.h"
#include "game/ship/IShipFactionHandler.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipPlayersParams.h"
#include "game/templates/FlagPreviewTemplates.h"
#include "game/templates/SeaShips.h"
#include "game/ui/Icons.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Googletest builds a new Looks for each test, so every test loads the scene afresh. The three
// pointers stay null until SetUp has loaded the game content they are looked up in.
struct Looks : ::testing::Test {
    TestWorld world{7};
    const ColorsFactory* sails = nullptr;
    const ColorsFactory* hull = nullptr;
    Faction* pirates = nullptr;
    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(2);
        sails = Catalogues::FindColors(Catalogues::kSailsPalette);
        hull = Catalogues::FindColors(Catalogues::kHullPalette);
        pirates = Factions::Find("pirates");
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // these three pointers without checking them again.
        ASSERT_TRUE(sails && hull && pirates);
    }
    // A sea ship from the pirate template, flying the given faction.
    Ship* MakeShip(Faction* f, Vector3 at) {
        GameObject* go = Instantiate(*Templates::Find(SeaShips::kPirate), at, Quat::Identity());
        Ship* s = go->GetComponent<Ship>();
        // The faction goes in before the two frames run: callers read colours and emblems as soon
        // as this returns, and a plain assignment later on is not enough, as the faction change
        // test shows by calling the handlers or InitShip.
        s->faction = f;
        world.Advance(2);
        return s;
    }
    template <typename T>
    static std::vector<T*> Parts(Ship* s) {
        // The search starts at the ship's current model, so the ship must have one. Passing true
        // takes in inactive objects, without which the sails that are not showing at the moment,
        // set or furled, would be missed. The pointers belong to this model; after a rebuild they
        // have to be fetched again.
        return s->ship()->GetComponentsInChildren<T>(true);
    }
    static MeshRenderer* R(Component* c) { return c->GetComponent<MeshRenderer>(); }
    // Reads the material the renderer holds now, so it notices a swapped material as well as a
    // recoloured one. front() needs at least one sail on the model.
    static Color SailColour(Ship* s) { return R(Parts<ShipSailsMaterial>(s).front())->material->color; }
    static Color FlagColour(Ship* s) { return Parts<ShipFlagMaterial>(s).front()->renderer->material->color; }
    static const Texture* Emblem(Ship* s) {
        // Returns the bare texture pointer, so tests compare emblems by identity with what
        // Icons::Find gives, not by their pixels.
        return Parts<ShipFlagMaterial>(s).front()->emblemRenderers.front()->material->texture.get();
    }
};

// No frame is advanced between a SetValue and the checks after it, so the repaint has to happen
// inside the SetValue call itself. A repaint put off to the next update would fail here.
TEST_F(Looks, PlayersShipsTakeTheChosenSailsAndHullColoursAtOnce) {
    Ship* mine = SceneInfo::player()->GetComponent<Ship>();
    Ship* escort = MakeShip(Factions::Player(), {30, 0, 0});   // a second ship of the player's
    ShipPlayersParams::Table& p = ShipPlayersParams::Get();

    p.ColourSails.SetValue(3);
    for (Ship* s : {mine, escort}) {
        ASSERT_GE(Parts<ShipSailsMaterial>(s).size(), 2u);   // set and furled
        for (ShipSailsMaterial* sail : Parts<ShipSailsMaterial>(s)) {
            // Two things must hold: the renderer has been switched to the faction material, and
            // that material carries the palette colour. Checking the colour alone would not show
            // which material is on the sail.
            EXPECT_EQ(R(sail)->material, sail->factionMaterial);
            EXPECT_EQ(sail->factionMaterial->color, sails->GetItemByIndex(3).item);
        }
    }
    // The "own colour" entry (alpha 0): the sail's own cloth, tinted at full alpha.
    p.ColourSails.SetValue(0);
    // Taken as a copy, because the colour is needed once more at the end, after the scene's
    // palettes have been removed.
    const Color none = sails->GetItemByIndex(0).item;
    ASSERT_LT(none.a, 0.1f);
    for (ShipSailsMaterial* sail : Parts<ShipSailsMaterial>(escort)) {
        EXPECT_EQ(R(sail)->material, sail->defaultMaterial);
        // Only red, green and blue come from the entry. Its alpha just marks "own colour", so an
        // entry of (r, g, b, 0) must give cloth of (r, g, b, 1); copying the alpha as well would
        // leave the sail transparent.
        EXPECT_EQ(sail->defaultMaterial->color, Color(none.r, none.g, none.b, 1.0f));
        EXPECT_NE(sail->defaultMaterial->texture, nullptr);   // the canvas of its own
    }

    // Planks and stripe each follow their own choice; "own colour" puts the wood's back.
    p.ColourHull1.SetValue(3);
    // The indices differ on purpose: with 3 for one and 4 for the other, a part that listens to
    // the wrong setting shows the wrong colour.
    p.ColourHull2.SetValue(4);
    for (ShipWoodMaterial* w : Parts<ShipWoodMaterial>(mine)) {
        const int chosen = w->paramType == PlayerSettings::PT_SHIP_COLOUR_HULL1 ? 3 : 4;
        EXPECT_EQ(R(w)->material->color, hull->GetItemByIndex(chosen).item);
    }
    p.ColourHull2.SetValue(0);
    for (ShipWoodMaterial* w : Parts<ShipWoodMaterial>(mine))
        if (w->paramType == PlayerSettings::PT_SHIP_COLOUR_HULL2) {
            EXPECT_EQ(R(w)->material->color, ArtPalette::Trim);
        }

    // Without the hub's palettes a change repaints nothing.
    SceneInfo* hub = SceneInfo::instance();
    // Only the scene's references are cleared. The fixture's own pointers came from Catalogues, so
    // hull can still supply the expected colour below.
    hub->sailsPalette = nullptr;
    hub->hullPalette = nullptr;
    p.ColourSails.SetValue(4);
    p.ColourHull1.SetValue(2);
    // The settings now say 4 and 2, but the last colours painted must stay: entry 0 on the sails
    // and entry 3 on the wood that follows the first hull colour.
    EXPECT_EQ(SailColour(mine), Color(none.r, none.g, none.b, 1.0f));
    for (ShipWoodMaterial* w : Parts<ShipWoodMaterial>(mine))
        if (w->paramType == PlayerSettings::PT_SHIP_COLOUR_HULL1) {
            EXPECT_EQ(R(w)->material->color, hull->GetItemByIndex(3).item);
        }
}

TEST_F(Looks, HostileShipsShowTheirFactionAndIgnoreThePlayersChoices) {
    Ship* pirate = MakeShip(pirates, {30, 0, 0});
    for (ShipSailsMaterial* sail : Parts<ShipSailsMaterial>(pirate)) {
        EXPECT_EQ(R(sail)->material->name, pirates->sailMaterial);
        EXPECT_EQ(R(sail)->material->color, pirates->sailsColor);
        // A sail under another faction must not listen to the player's sail setting at all; the
        // changes made further down confirm it by their lack of effect.
        EXPECT_FALSE(sail->isSubscribed);
    }
    EXPECT_EQ(FlagColour(pirate), pirates->baseColor);
    EXPECT_EQ(Emblem(pirate), Icons::Find(pirates->flagIcon).texture.get());
    // These come after the ship is built and painted, so they test that it ignores later changes,
    // not just that it started with the right colours.
    ShipPlayersParams::Get().ColourSails.SetValue(2);
    ShipPlayersParams::Get().ColourHull1.SetValue(2);
    PlayerSettings::Get().flagColor.SetValue(1);
    EXPECT_EQ(SailColour(pirate), pirates->sailsColor);
    EXPECT_EQ(FlagColour(pirate), pirates->baseColor);
    for (ShipWoodMaterial* w : Parts<ShipWoodMaterial>(pirate)) EXPECT_EQ(R(w)->material->color, w->defaultColour);
}

TEST_F(Looks, AFactionChangeRepaintsSailsAndFlag) {
    Ship* s = MakeShip(Factions::Player(), {30, 0, 0});
    PlayerSettings::Table& flag = PlayerSettings::Get();
    ShipPlayersParams::Get().ColourSails.SetValue(5);
    flag.flagIcon.SetValue(3);
    const Texture* crown = Icons::Find("emblem_crown").texture.get();
    // Without this check, a missing icon could let two null textures compare equal and the emblem
    // checks would pass for nothing.
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(Emblem(s), crown);

    // Told another faction, the same parts repaint: the sails let the player's colour go,
    // the flag keeps listening and flies the player's flag again at the next change.
    for (Component* c : s->ship()->GetComponentsInChildren<Component>(true))
        if (auto* h = dynamic_cast<IShipFactionHandler*>(c)) h->OnShipFactionChanged(pirates);
    // Only the parts were told; the ship's own faction field is still the player's until it is set
    // further down.
    EXPECT_EQ(SailColour(s), pirates->sailsColor);
    EXPECT_EQ(FlagColour(s), pirates->baseColor);
    ShipPlayersParams::Get().ColourSails.SetValue(3);
    EXPECT_EQ(SailColour(s), pirates->sailsColor);
    // One changed setting brings back the whole player's flag: the new base colour and also the
    // crown, chosen by icon index 3 before the pirates took over.
    flag.flagColor.SetValue(1);
    EXPECT_EQ(FlagColour(s), Factions::Player()->GetBaseColor());
    EXPECT_EQ(Emblem(s), crown);

    // A ship rebuilt under another faction shows it on its new model and on its bar.
    s->faction = pirates;
    // The faction must be set before this call, since the new model is painted from it. SailColour
    // and FlagColour look the parts up afresh, so they read the new model.
    s->InitShip();
    world.Advance(1);
    EXPECT_EQ(SailColour(s), pirates->sailsColor);
    EXPECT_EQ(FlagColour(s), pirates->baseColor);
    HPBar2DIndicator* bar = s->GetComponent<HPBar2D>()->indicator.get();
    ASSERT_NE(bar, nullptr);
    auto* barFlag = bar->GetComponentInChildren<PlayersFlagPreviewImages>(true);
    ASSERT_NE(barFlag, nullptr);
    EXPECT_TRUE(barFlag->gameObject().activeSelf());
    EXPECT_FALSE(barFlag->isPlayersFlag);
    EXPECT_EQ(barFlag->flagIcon->sprite.texture, Icons::Find(pirates->flagIcon).texture);
    EXPECT_EQ(barFlag->flagBase->color.r, pirates->baseColor.r);
}

TEST_F(Looks, InterfaceFlagsShowAFactionOrFollowThePlayer) {
    Canvas* canvas = UiFactory::MakeCanvas("Flags");
    FactionPlayer* player = Factions::Player();
    PlayerSettings::Table& flag = PlayerSettings::Get();
    PlayersFlagPreviewImages* mine = FlagPreviewTemplates::Image(&canvas->transform(), "Mine", UiAnchors::Center(), {90, 60});
    PlayersFlagPreviewImages* theirs =
        FlagPreviewTemplates::Image(&canvas->transform(), "Theirs", UiAnchors::Center(), {90, 60}, false, true);
    // Set before SetFaction so that the call has an alpha to preserve; the check below expects the
    // pirates' red, green and blue with this 0.25.
    theirs->flagBase->color.a = 0.25f;   // a panel fading out
    theirs->SetFaction(pirates);
    world.Advance(1);

    EXPECT_EQ(mine->flagBase->color, player->factoryBaseColours->GetItemByIndex(flag.flagColor.value()).item);
    EXPECT_EQ(mine->flagIcon->sprite.texture, Icons::Find(player->GetFlagIcon()).texture);
    // Each index counts in a list of its own: base colours, icons and icon colours. The image must
    // follow all three without a frame in between.
    flag.flagColor.SetValue(3);
    flag.flagIcon.SetValue(4);
    flag.flagIconColor.SetValue(3);
    EXPECT_EQ(mine->flagBase->color, player->factoryBaseColours->GetItemByIndex(3).item);
    EXPECT_EQ(mine->flagIcon->sprite.texture, Icons::Find(player->factoryIcons->GetItemByIndex(4).item).texture);
    EXPECT_EQ(mine->flagIcon->color, player->factoryIconsColours->GetItemByIndex(3).item);
    EXPECT_EQ(mine->flagBase->sprite.texture, Icons::Find(player->GetFlagBase()).texture);

    // Not the player's: what it was given, in its own alpha, whatever the settings do.
    EXPECT_EQ(theirs->flagIcon->sprite.texture, Icons::Find(pirates->flagIcon).texture);
    EXPECT_EQ(theirs->flagBase->color, Color(pirates->baseColor.r, pirates->baseColor.g, pirates->baseColor.b, 0.25f));
    // Alpha is kept for each image separately: the cloth stays at 0.25 while the emblem, which
    // nobody faded, stays opaque.
    EXPECT_EQ(theirs->flagIcon->color.a, 1.0f);

    // A 3D flag of the player's follows the settings while it flies; a faction's stays its own.
    GameObject* poleMine = FlagPreviewTemplates::Pole(nullptr, "PoleMine", {0, 0, 0}, 9, 4);
    GameObject* poleTheirs = FlagPreviewTemplates::Pole(nullptr, "PoleTheirs", {10, 0, 0}, 9, 4, pirates);
    world.Advance(1);
    auto* live = poleMine->GetComponentInChildren<PlayersFlagPreviewMaterials>(true);
    ASSERT_NE(live, nullptr);
    // A pole given a faction has no such component, so nothing on it could react to the player's
    // settings.
    EXPECT_EQ(poleTheirs->GetComponentInChildren<PlayersFlagPreviewMaterials>(true), nullptr);
    flag.flagColor.SetValue(2);
    flag.flagIcon.SetValue(1);
    EXPECT_EQ(live->renderer->material->color, player->factoryBaseColours->GetItemByIndex(2).item);
    EXPECT_EQ(live->emblemRenderers.back()->material->texture,
              Icons::Find(player->factoryIcons->GetItemByIndex(1).item).texture);
    // With no flag component to search for, the cloth is reached by its child name, so renaming
    // "Flag" in the pole template would break this lookup.
    MeshRenderer* theirCloth = poleTheirs->transform().Find("Flag")->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(theirCloth->material->color, pirates->baseColor);
}

}  // namespace
}  // namespace gw
