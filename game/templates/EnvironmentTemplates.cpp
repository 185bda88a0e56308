/*
 * Puts together the scenery of the sea and the moving parts of ships from meshes, materials and
 * behaviour components. Build creates one Environment root and hangs the foam rings, lighthouses,
 * buoys and gulls under it, with the islands passed in and the rest set by WeatherContent; the
 * underwater look goes on the camera and a canvas of its own. AddWake, AddRocking and AddCloth are
 * not called by Build and work on a ship that already exists. Map positions are flat, and their y
 * becomes the world's z. Build has to run after the Sea object is in the target scene, because the
 * underwater part looks it up by name.
 */
#include "game/templates/EnvironmentTemplates.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Cloth.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/art/AmbientSounds.h"
#include "game/art/EnvironmentArt.h"
#include "game/art/IslandModel.h"
#include "game/art/SeaArt.h"
#include "game/art/ShipModel.h"
#include "game/art/WeatherArt.h"
#include "game/core/DoActionOnDistance.h"
#include "game/environment/AnimationEvents.h"
#include "game/environment/BirdSeagull.h"
#include "game/environment/ClearPSAfterPlayerTeleportation.h"
#include "game/environment/ClothLocalExternalAcceleration.h"
#include "game/environment/Floating.h"
#include "game/environment/Lighthouse.h"
#include "game/environment/PeriodicalSound.h"
#include "game/environment/PlaySound.h"
#include "game/environment/SeagullFlock.h"
#include "game/environment/SlideOnWater.h"
#include "game/environment/StayOnXZPlane.h"
#include "game/environment/SurfaceAnimations.h"
#include "game/environment/Underwater.h"
#include "game/environment/WeatherContent.h"
#include "game/scenes/WorldContent.h"

namespace gw {
namespace {

void BuildFoam(GameObject* root, const std::vector<IslandContent>& islands) {
    GameObject* foam = GameObject::Create("Foam", &root->transform());
    // One material serves all the rings; what differs between islands is set on each ring's
    // IslandCoastTexture.
    auto material = EnvironmentArt::MakeFoamMaterial();
    for (const IslandContent& c : islands) {
        GameObject* go = GameObject::Create("Foam_" + c.id, &foam->transform());
        go->transform().SetPosition(Vector3(c.pos.x, 0.3f, c.pos.y));
        // The same outline the island is raised from.
        auto mesh = EnvironmentArt::MakeCoastRing(IslandArt::RoundOutline(c.radius, 14, c.seed));
        go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = mesh;
            r.material = material;
        });
        go->AddComponent<IslandCoastTexture>([&](IslandCoastTexture& t) {
            // Picks a foam row by seed: with 4 rows, say, seed 6 gives 6 % 4 = 2 and an offset of
            // 0.5. The cast comes before the division, so the fraction is not cut to zero.
            t.offset.y = static_cast<float>(c.seed % EnvironmentArt::kFoamRows) / EnvironmentArt::kFoamRows;
            t.frame = static_cast<int>(c.seed % 10);   // islands do not lap in step
        });
    }
}

void BuildLighthouses(GameObject* root, const WeatherContent& w) {
    for (size_t i = 0; i < w.lighthouses.size(); ++i) {
        EnvironmentArt::LighthouseParts p = EnvironmentArt::BuildLighthouse(&root->transform());
        p.root->name = "Lighthouse" + std::to_string(i);
        p.root->transform().SetPosition(Vector3(w.lighthouses[i].x, 0.0f, w.lighthouses[i].y));
        p.beam->AddComponent<Lighthouse>();
        // The beam's light shimmers: the cloud texture drifting through it.
        if (auto* r = p.beam->GetComponent<MeshRenderer>()) r->material->texture = WeatherArt::MakeCloudTexture(64, 3);
        // Unequal speeds on the two axes make the texture drift at a slant.
        p.beam->AddComponent<SlideTextureOffset>([](SlideTextureOffset& s) { s.scroll_speed = {0.05f, 0.21f}; });
    }
}

void BuildBuoys(GameObject* root, const WeatherContent& w) {
    // Made once and shared by all the buoys, while each buoy gets a ripple material of its own.
    auto ripple = SeaArt::MakeRippleTexture(32);
    for (size_t i = 0; i < w.buoys.size(); ++i) {
        GameObject* buoy = EnvironmentArt::BuildBuoy(&root->transform());
        buoy->name = "Buoy" + std::to_string(i);
        buoy->transform().SetPosition(Vector3(w.buoys[i].x, 0.1f, w.buoys[i].y));
        buoy->AddComponent<Floating>([](Floating& f) {
            f.degreesPerSecond = 6.0f;
            f.amplitude = 0.25f;
            f.frequency = 0.45f;
        });
        // Rings of ripples round its foot.
        GameObject* rings = GameObject::Create("Ripples", &root->transform());
        // The rings hang under the root and not under the buoy, so they do not inherit its
        // floating motion; that is why the buoy's x and z are set again here.
        rings->transform().SetPosition(Vector3(w.buoys[i].x, 0.35f, w.buoys[i].y));
        auto disc = WeatherArt::MakeMistMesh(3.0f, 1);
        rings->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = disc;
            r.material = Material::Create(Color(1, 1, 1, 0.5f), "ripples");
            r.material->texture = ripple;
            r.material->textureScale = Vector2(30.0f);
            r.material->transparent = true;
            r.material->unlit = true;
        });
        rings->AddComponent<WaterAnim>([](WaterAnim& a) {
            a.scrollSpeed = 0.15f;
            a.v = true;
        });
        // Its bell rings now and then, heard only near it.
        GameObject* bell = GameObject::Create("Bell", &buoy->transform());
        bell->AddComponent<AudioSource>([](AudioSource& a) {
            a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Sounds");
            a.clip = AmbientSounds::BuoyBell();
            a.volume = 0.35f;
        });
        bell->AddComponent<PeriodicalSound>([&](PeriodicalSound& p) {
            p.periodMin = w.bellPeriod.x;
            p.periodMax = w.bellPeriod.y;
        });
        // The bell starts inactive and is switched by the two distance events below. The component
        // that raises them sits on the buoy, because on the bell it would be switched off along
        // with it.
        bell->SetActive(false);
        Ref<GameObject> bellRef(bell);
        auto* near = buoy->AddComponent<DoActionOnDistance>([](DoActionOnDistance& d) { d.radius = 160.0f; });
        near->onEnter.Subscribe([bellRef] {
            if (bellRef) bellRef->SetActive(true);
        });
        near->onExit.Subscribe([bellRef] {
            if (bellRef) bellRef->SetActive(false);
        });
    }
}

void BuildGulls(GameObject* root, GameObject* player, const WeatherContent& w) {
    GameObject* flock = GameObject::Create("Seagulls", &root->transform());
    ControllerPtr flap = EnvironmentArt::GullController();
    std::vector<Ref<BirdSeagull>> birds;
    for (int i = 0; i < w.gulls; ++i) {
        EnvironmentArt::GullParts g = EnvironmentArt::BuildGull(&flock->transform());
        g.root->name = "Seagull" + std::to_string(i);
        g.root->transform().SetLocalScale(Vector3(1.4f));
        auto* bird = g.root->AddComponent<BirdSeagull>([&](BirdSeagull& b) {
            b.player = player;
            // Spreads the flock out: heights cycle through 9, 11 and 13, speeds through 17 to 20.
            // Bird 5 gets 9 + 2 * 2 = 13 and 17 + 1 = 18. As 3 and 4 share no factor, a pair of
            // height and speed comes back only after 12 birds.
            b.flyHeight = 9.0f + 2.0f * static_cast<float>(i % 3);
            b.speed = 17.0f + static_cast<float>(i % 4);
        });
        g.root->AddComponent<Animator>([&](Animator& a) { a.controller = flap; });
        auto* cry = g.root->AddComponent<PlaySound>([](PlaySound& p) { p.defaultClip = AmbientSounds::GullCry(); });
        auto* events = g.root->AddComponent<AnimationEvents>();
        Ref<PlaySound> cryRef(cry);
        // The slot has to exist before anything can subscribe to it.
        events->additionalEvents.resize(1);
        events->additionalEvents[0].Subscribe([cryRef] {   // now and then as it glides
            if (cryRef && Random::Range(0, 4) == 0) cryRef->PlayDefault();
        });
        // The birds start inactive, while the flock object that holds the references to them stays
        // active.
        g.root->SetActive(false);
        birds.emplace_back(bird);
    }
    // Added after the loop because the list is copied into the component and must be complete by
    // then. With no gulls in the content the flock gets an empty list.
    flock->AddComponent<SeagullFlock>([&](SeagullFlock& f) {
        f.birds = birds;
        f.range = w.gullRange;
    });
}

void BuildUnderwater(GameObject* camera) {
    // The look below the surface: a blue, rippling veil over the view, and the sea's underside.
    Canvas* canvas = UiFactory::MakeCanvas("Underwater", {1280, 720}, 0.5f, -10);
    Image* veil = UiFactory::Panel(&canvas->transform(), "Veil", UiAnchors::Stretch(), {0, 0}, Color::White(),
                                   UiSprite{EnvironmentArt::MakeCausticsTexture()});
    // The veil covers the whole screen, so as a raycast target it could catch clicks meant for
    // other things.
    veil->raycastTarget = false;
    // 6 by 3.4 repeats keep the tiles nearly square at the canvas size: 1280 / 6 is about 213 and
    // 720 / 3.4 about 212.
    veil->sprite.uv = Vector4(0.0f, 0.0f, 6.0f, 3.4f);   // the texture repeats across the screen
    veil->gameObject().AddComponent<ScrollMaterialOffsetRawImage>([](ScrollMaterialOffsetRawImage& s) {
        s.color = Color(0.55f, 0.8f, 1.0f, 0.7f);
        s.speed = {0.03f, 0.05f};
    });
    MeshRenderer* sea = nullptr;
    // If several roots are named Sea, the last one counts. Without a match sea stays null: the
    // veil is still built, but the two materials below are left unset.
    for (GameObject* r : SceneManager::TargetScene().roots())
        if (r->name == "Sea") sea = r->GetComponent<MeshRenderer>();
    camera->AddComponent<Underwater>([&](Underwater& w) {
        w.underwater = &canvas->gameObject();
        w.horizenDown = sea;
        if (sea) {
            w.horizenDownMat1 = sea->material;
            // A clone, so that the tint for the view from below does not change the material the
            // sea already wears.
            w.horizenDownMat2 = sea->material->Clone();
            w.horizenDownMat2->color = Color(0.45f, 0.7f, 0.85f, 1.0f);   // seen from below: paler, bluer
        }
    });
}

}  // namespace

// bowZ is measured along the ship's own z axis, so the emitter keeps its place on the hull as the
// ship moves and turns.
void EnvironmentTemplates::AddWake(GameObject* ship, float bowZ) {
    GameObject* wake = GameObject::Create("Wake", &ship->transform());
    wake->transform().SetLocalPosition(Vector3(0.0f, 0.2f, bowZ));
    wake->AddComponent<ParticleSystem>([](ParticleSystem& p) { p.settings = EnvironmentArt::Wake(); });
    wake->AddComponent<StayOnXZPlane>([](StayOnXZPlane& s) { s.globalYPos = 0.25f; });
    wake->AddComponent<ClearPSAfterPlayerTeleportation>();
}

// A null holder is accepted and gets nothing. The sizes are halves: a hull 20 long and 6 wide
// passes 10 and 3.
void EnvironmentTemplates::AddRocking(GameObject* modelHolder, float halfLength, float halfBeam) {
    if (!modelHolder) return;
    modelHolder->AddComponent<SlideOnWater>([&](SlideOnWater& s) {
        s.scale = 9.0f;            // swells some 40 units long
        s.timeScale = 0.55f;
        s.ship_length = halfLength;
        s.ship_width = halfBeam;
        s.water_scale = 0.9f;
        s.lerp_value = 0.08f;      // ships are heavy: they follow the swell slowly
    });
}

void EnvironmentTemplates::AddCloth(const ShipModelParts& parts) {
    for (const ShipSailParts& sp : parts.sails) {
        MeshRenderer* r = sp.openedRenderer.get();
        // A sail without an opened renderer is passed over, and the others still get their cloth.
        if (!r) continue;
        // Hung from the yard (its top row), filled by the wind from astern.
        r->gameObject().AddComponent<Cloth>([](Cloth& c) {
            c.shapeStiffness = 0.012f;
            c.damping = 0.15f;
        });
        r->gameObject().AddComponent<ClothLocalExternalAcceleration>([](ClothLocalExternalAcceleration& w) {
            // The push is given in local axes, +z being forward, so it turns with the ship and
            // fills the sails on any course.
            w.localAcceleration = Vector3(0.0f, 0.0f, 9.0f);
            w.randomAcceleration = Vector3(2.0f, 1.5f, 6.0f);
        });
    }
    if (MeshRenderer* f = parts.flagRenderer.get()) {
        // Made fast at the mast (its hoist at z = 0); it streams aft and flutters.
        f->gameObject().AddComponent<Cloth>([&](Cloth& c) {
            // Tested on the rest shape, so the choice of fixed points does not depend on how the
            // flag is moving. The tolerance allows for rounding: a point at z 0.005 is held, one
            // at -0.5 is free.
            c.pinned = [](const Vector3& rest) { return std::abs(rest.z) < 0.01f; };
            c.followers = parts.flagEmblems;   // the emblem moves with the cloth it is on
            // Half the stiffness given to the sails, and less damping, so the flag gives way more
            // easily.
            c.shapeStiffness = 0.006f;
            c.damping = 0.1f;
        });
        f->gameObject().AddComponent<ClothLocalExternalAcceleration>([](ClothLocalExternalAcceleration& w) {
            // Aft is -z, opposite to the push on the sails; the -2 adds a slight sag.
            w.localAcceleration = Vector3(0.0f, -2.0f, -14.0f);
            w.randomAcceleration = Vector3(6.0f, 5.0f, 4.0f);
        });
    }
}

void EnvironmentTemplates::Build(const std::vector<IslandContent>& islands, GameObject* player, GameObject* camera) {
    const WeatherContent& w = WeatherContent::Get();
    GameObject* root = GameObject::Create("Environment");
    BuildFoam(root, islands);
    BuildLighthouses(root, w);
    BuildBuoys(root, w);
    BuildGulls(root, player, w);
    // The camera is optional: without one the underwater look is left out and the rest is built as
    // usual.
    if (camera) BuildUnderwater(camera);
}

}  // namespace gw
