// Held buttons repeat, press events fire on the press, and the attention effects (bounces
// and fades) run their course and put the normal value back.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/core/GameCommon.h"
#include "game/core/PlayersResources.h"
#include "game/ui/Bounce.h"
#include "game/ui/ButtonOnClicked.h"
#include "game/ui/Fade2DRenderer.h"
#include "game/ui/FadeOutMaterialColour.h"
#include "game/ui/RepeatableButton.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Each case holds the button for a set simulated time, lets go, and counts the clicks that
// RepeatableButton raised through the button's own onClick. The pointer handlers are called
// directly, so no screen position or hit test is involved.
TEST(EffectsTest, AHeldButtonRepeatsAfterASecondThenFaster) {
    struct Case {
        double hold;
        int repeats;
    };
    // The gaps add up to clicks at 1.0, 1.5, about 1.98 and about 2.43 s, with a fifth before 3 s.
    // So 0.9 s gives none, 1.6 s gives two and 3.0 s gives five.
    for (Case c : {Case{0.9, 0}, Case{1.6, 2}, Case{3.0, 5}}) {
        TestWorld world;
        GameCommon::Pause();   // the repeat runs on real time
        Button* b = UiFactory::MakeButton(nullptr, "Plus", "+", UiAnchors::Center(), {60, 60});
        int clicks = 0;
        b->onClick.Subscribe([&] { ++clicks; });
        auto* r = b->gameObject().AddComponent<RepeatableButton>();
        PointerEventData e;
        r->OnPointerDown(e);
        world.AdvanceSeconds(c.hold);
        r->OnPointerUp(e);
        // Two more seconds after the release: a repeat that went on would push the count past the
        // expected number.
        world.AdvanceSeconds(2.0);
        EXPECT_EQ(clicks, c.repeats) << "held " << c.hold << " s";
    }
    // At 1 s, then 0.5, 0.4775, 0.455 ... later: five clicks by 3 s. A button that cannot be used does not repeat.
    TestWorld world;
    Button* b = UiFactory::MakeButton(nullptr, "Minus", "-", UiAnchors::Center(), {60, 60});
    int clicks = 0, downs = 0;
    b->onClick.Subscribe([&] { ++clicks; });
    auto* r = b->gameObject().AddComponent<RepeatableButton>();
    b->gameObject().AddComponent<ButtonOnClicked>()->onPointerDown.Subscribe([&] { ++downs; });
    b->interactable = false;
    PointerEventData e;
    r->OnPointerDown(e);
    world.AdvanceSeconds(2.0);
    EXPECT_EQ(clicks, 0);
    // The press goes straight to this component, and the earlier one went only to the repeater, so
    // exactly one event is due. It fires even though the button is not interactable.
    b->GetComponent<ButtonOnClicked>()->OnPointerDown(e);
    EXPECT_EQ(downs, 1);
}

TEST(EffectsTest, BouncesRunTheirCountAndRestoreTheNormalValue) {
    TestWorld world;
    // Three pulses at speed 2 take 3 s and end at the normal scale.
    GameObject* box = GameObject::CreateInactive("Box");
    box->transform().SetLocalScale(Vector3(1.0f));
    // The box is still inactive here, so count and speed are in place before SetActive(true)
    // starts the bounce.
    auto* size = box->AddComponent<BounceSize>([](BounceSize& b) {
        b.count = 3;
        b.speed = 2.0f;
    });
    box->SetActive(true);
    world.AdvanceSeconds(0.5);
    EXPECT_NEAR(box->transform().localScale().x, 2.0f, 0.05f) << "at the target after half a second";
    // One pulse lasts 1 s, half out and half back. This reaches 2.9 s, inside the third pulse; the
    // next step reaches 3.1 s, just past the end.
    world.AdvanceSeconds(2.4);
    EXPECT_TRUE(size->enabled()) << "the third pulse is on its way back";
    world.AdvanceSeconds(0.2);
    EXPECT_FALSE(size->enabled());
    // Compared exactly, so the bounce has to write back the normal scale and not stop at the last
    // interpolated one.
    EXPECT_EQ(box->transform().localScale(), Vector3(1.0f));

    // A negative count pulses a material until it is disabled; disabling restores the colour.
    GameObject* hull = GameObject::CreateInactive("Hull");
    auto shared = Material::Create(Color(0.2f, 0.4f, 0.6f, 1.0f));
    hull->AddComponent<MeshRenderer>([&](MeshRenderer& m) { m.material = shared; });
    auto* mat = hull->AddComponent<BounceMatColours>([](BounceMatColours& b) { b.count = -1; });
    hull->SetActive(true);
    // At the default speed a pulse takes 2 s, so 10.5 s is five whole pulses and half a second of
    // the sixth. Red is then between its normal 0.2 and the target.
    world.AdvanceSeconds(10.5);
    EXPECT_TRUE(mat->enabled());
    Color now = hull->GetComponent<MeshRenderer>()->material->color;
    EXPECT_GT(now.r, 0.35f) << "on its way out again, towards red";
    EXPECT_EQ(shared->color.r, 0.2f) << "the shared material is left alone";
    mat->SetEnabled(false);
    // No time passes after SetEnabled(false), so the colour must be restored by the disabling
    // itself and not by a later frame.
    EXPECT_EQ(hull->GetComponent<MeshRenderer>()->material->color.r, 0.2f);

    // A count of 0 disables the colour bounce at once; DoBounce on a hidden object shows it.
    Image* img = UiFactory::Panel(nullptr, "Badge", UiAnchors::Center(), {10, 10}, Color::White());
    // The panel is already active, so the component starts within AddComponent and a count of 0
    // has switched it off before the call returns.
    auto* colours = img->gameObject().AddComponent<BounceColours>([](BounceColours& b) { b.count = 0; });
    EXPECT_FALSE(colours->enabled());
    colours->count = 1;
    colours->SetEnabled(true);
    img->gameObject().SetActive(false);
    colours->DoBounce();
    EXPECT_TRUE(img->gameObject().activeSelf());
    world.AdvanceSeconds(1.0);
    // Green is the channel to watch: white and red both have red at 1, while green goes from 1 to
    // 0.
    EXPECT_NEAR(img->color.g, 0.0f, 0.05f) << "red at the turn";
    world.AdvanceSeconds(1.1);
    EXPECT_FALSE(colours->enabled());
    EXPECT_EQ(img->color, Color::White());

    // DoBounce on a bounce that has ended starts it again, for both colour kinds.
    colours->DoBounce();
    EXPECT_TRUE(colours->enabled());
    world.AdvanceSeconds(1.0);
    EXPECT_NEAR(img->color.g, 0.0f, 0.05f) << "the ended colour bounce restarted";
    // The count was -1, which never ends by itself; 1 lets the bounce finish so that a restart can
    // be tested.
    mat->count = 1;
    mat->SetEnabled(true);
    world.AdvanceSeconds(2.1);
    // This has to stop the test: a bounce still pulsing would be near red again at 3.1 s, and the
    // last check would pass without DoBounce doing anything.
    ASSERT_FALSE(mat->enabled()) << "one pulse and done";
    mat->DoBounce();
    world.AdvanceSeconds(1.0);
    EXPECT_GT(hull->GetComponent<MeshRenderer>()->material->color.r, 0.9f) << "the ended material bounce restarted";
}

TEST(EffectsTest, FadesOnRealTimeAndMaterialFadeOut) {
    TestWorld world;
    GameCommon::Pause();
    Image* img = UiFactory::Panel(nullptr, "Hint", UiAnchors::Center(), {10, 10}, Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto* f = img->gameObject().AddComponent<Fade2DRenderer>();
    f->FadeOut(1.0f);
    world.AdvanceSeconds(0.5);
    EXPECT_NEAR(img->color.a, 0.5f, 0.03f);
    f->FadeOut(1.0f);   // fading out already: nothing changes
    world.AdvanceSeconds(0.25);
    // The first fade has run 0.75 s of its 1 s, leaving 0.25. Had the second call restarted it
    // from full, alpha would be 0.75 here.
    EXPECT_NEAR(img->color.a, 0.25f, 0.03f);
    f->FadeIn(1.0f);    // during a fade-out: from 0
    // Read before any frame runs: FadeIn itself sets alpha to 0 and does not carry on from 0.25.
    EXPECT_EQ(img->color.a, 0.0f);
    EXPECT_EQ(img->color.r, 0.5f) << "the colour is kept";
    // Slightly longer than the fade, so the exact check that follows also shows that alpha stops
    // at 1 and does not overshoot.
    world.AdvanceSeconds(1.1);
    EXPECT_EQ(img->color.a, 1.0f);
    GameCommon::Unpause();

    GameObject* wreck = GameObject::CreateInactive("Wreck");
    wreck->AddComponent<MeshRenderer>([](MeshRenderer& m) { m.material = Material::Create(Color(0.3f, 0.2f, 0.1f)); });
    auto* fade = wreck->AddComponent<FadeOutMaterialColour>();
    wreck->SetActive(true);
    world.AdvanceSeconds(4.9);
    EXPECT_EQ(fade->alpha(), 1.0f);
    EXPECT_EQ(wreck->GetComponent<MeshRenderer>()->material->color.r, 0.3f) << "untouched until the delay is over";
    // Now 6.5 s in: the delay ends at 5 s and the fade takes 3 s, so 1.5 s of it is done and alpha
    // is about 0.5.
    world.AdvanceSeconds(1.6);
    EXPECT_NEAR(fade->alpha(), 0.5f, 0.03f);
    EXPECT_EQ(wreck->GetComponent<MeshRenderer>()->material->color.r, 1.0f) << "white while it fades";
    world.AdvanceSeconds(1.6);
    EXPECT_LT(fade->alpha(), 0.02f) << "gone 8 s after the start";
    // The fade only makes the wreck invisible; it does not deactivate the object.
    EXPECT_TRUE(wreck->activeSelf());
}

// In the sea the purse swells when gold comes in.
TEST(EffectsTest, ThePurseSwellsWhenGoldComesIn) {
    TestWorld world;
    world.store().SetInt("isStartSceneShowed", 1);
    // Registration and content come before the scene is loaded, and a failure in either load ends
    // the test, since the purse exists only in the loaded scene.
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(3);
    GameObject* purse = GameObject::Find("HUD/Purse");
    ASSERT_NE(purse, nullptr);
    PlayersResources::Add(nullptr, 25);
    world.AdvanceSeconds(0.15);
    EXPECT_GT(purse->transform().localScale().x, 1.05f);
    // 0.65 s after the gold came in the swelling is over, and the scale must be exactly 1 again,
    // so repeated gains cannot leave the purse enlarged.
    world.AdvanceSeconds(0.5);
    EXPECT_EQ(purse->transform().localScale(), Vector3(1.0f));
}

}  // namespace
}  // namespace gw
