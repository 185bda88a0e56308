/*
 * Builds the weather from WeatherContent: a mist layer with its zones, and, when there is a
 * camera, rain and snow showers and a cloud layer. The zones all hold the same mist layer, which
 * starts hidden. For showers, WeatherRain runs the cycle and its events start and stop the two
 * particle emitters, while ShowerMood is given the cycle and the rain sound. Build makes the mist
 * layer before the zones, since each zone needs its pointer, and returns that layer to the caller.
 */
#include "game/templates/WeatherTemplates.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/art/AmbientSounds.h"
#include "game/art/WeatherArt.h"
#include "game/debug/ScriptHooks.h"
#include "game/environment/SeaFollow.h"
#include "game/environment/ShowerMood.h"
#include "game/environment/SurfaceAnimations.h"
#include "game/environment/WeatherContent.h"
#include "game/environment/WeatherMistMaterial.h"
#include "game/environment/WeatherRain.h"
#include "game/environment/WeatherZone.h"

namespace gw {
namespace {

// The emitter is a child of the camera, so its offset turns and moves with the view. BuildShowers
// uses it for both rain and snow, with only the settings differing.
ParticleSystem* Emitter(GameObject* camera, const char* name, const ParticleSettings& settings) {
    // Before the camera and above it, so the drops fall through the view around the ship.
    GameObject* go = GameObject::Create(name, &camera->transform());
    go->transform().SetLocalPosition(Vector3(0.0f, 16.0f, 30.0f));
    return go->AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = settings; });
}

void BuildShowers(GameObject* root, GameObject* player, GameObject* camera, const WeatherContent& w) {
    ParticleSystem* rain = Emitter(camera, "Rain", WeatherArt::Rain());
    ParticleSystem* snow = Emitter(camera, "Snow", WeatherArt::Snow());
    GameObject* showers = GameObject::Create("Showers", &root->transform());
    auto* hiss = showers->AddComponent<AudioSource>([](AudioSource& a) {
        a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Sounds");
        a.clip = AmbientSounds::RainLoop();
        a.loop = true;
        // The loop begins silent; the source is passed to ShowerMood below as its rainSound.
        a.volume = 0.0f;
    });
    auto* cycle = showers->AddComponent<WeatherRain>([&](WeatherRain& r) {
        r.snowStartPosition = w.snowStartPosition;
        r.player = player;
        // The content keeps each range as a pair, with x the minimum and y the maximum.
        r.weatherDelayMin = w.delay.x;
        r.weatherDelayMax = w.delay.y;
        r.weatherLengthMin = w.length.x;
        r.weatherLengthMax = w.length.y;
        r.timeStart = w.fadeIn;
        r.timeEnd = w.fadeOut;
        r.psRain = {rain};
        r.psSnow = {snow};
    });
    // The emitters hang under the camera and the cycle under the weather root, so one can be
    // destroyed without the other; the handlers test their Refs before each call.
    Ref<ParticleSystem> rainRef(rain), snowRef(snow);
    cycle->onStartRain.Subscribe([rainRef] {
        if (rainRef) rainRef->Play();
    });
    cycle->onStartSnow.Subscribe([snowRef] {
        if (snowRef) snowRef->Play();
    });
    // The event does not say which of the two was falling, so both are stopped.
    cycle->onEndEffect.Subscribe([rainRef, snowRef] {   // the drops in the air still fall
        if (rainRef) rainRef->Stop();
        if (snowRef) snowRef->Stop();
    });
    showers->AddComponent<ShowerMood>([&](ShowerMood& m) {
        m.weather = cycle;
        m.rainSound = hiss;
    });
}

void BuildClouds(GameObject* root, const WeatherContent& w) {
    GameObject* clouds = GameObject::Create("Clouds", &root->transform());
    auto mesh = WeatherArt::MakeCloudLayerMesh(w.cloudDistance);
    auto material = WeatherArt::MakeCloudLayerMaterial();
    clouds->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = material;
    });
    clouds->AddComponent<SeaFollow>([](SeaFollow& f) { f.step = 1.0f; });   // over the camera, wherever it goes
    clouds->AddComponent<ScrollMaterialOffset>([](ScrollMaterialOffset& s) {
        s.color = Color(1.0f, 1.0f, 1.0f, 0.9f);
        s.positionScale = Vector2(0.0f);   // on the horizon: where the camera stands does not matter
        s.speed = Vector2(0.0025f, 0.0f);  // they drift slowly round
    });
}

}  // namespace

WeatherMistMaterial* WeatherTemplates::Build(GameObject* player, GameObject* camera) {
    const WeatherContent& w = WeatherContent::Get();
    GameObject* root = GameObject::Create("Weather");

    GameObject* mist = GameObject::Create("Mist", &root->transform());
    mist->transform().SetPosition(Vector3(0.0f, w.mistHeight, 0.0f));
    auto mesh = WeatherArt::MakeMistMesh(w.mistRadius);
    auto material = WeatherArt::MakeMistMaterial();
    mist->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = material;
        r.visible = false;   // clear air until a zone reports
    });
    auto* layer = mist->AddComponent<WeatherMistMaterial>([&](WeatherMistMaterial& m) {
        // The scale is one over the tile size, so a move of kMistTile units shifts the offset by
        // 1, a whole repeat of the texture.
        m.positionScale = Vector2(1.0f / WeatherArt::kMistTile);   // the texture stays put on the water
        m.speed = w.mistSpeed;
        m.follow = player;
    });

    GameObject* zones = GameObject::Create("Zones", &root->transform());
    for (const WeatherZoneContent& z : w.zones) {
        GameObject* go = GameObject::Create(z.id, &zones->transform());
        // The content's position is a flat map point: its y becomes world z, so (120, -40) is
        // placed at (120, 0, -40).
        go->transform().SetPosition(Vector3(z.pos.x, 0.0f, z.pos.y));
        go->AddComponent<WeatherZone>([&](WeatherZone& wz) {
            wz.player = player;
            wz.weatherMaterial = layer;
            wz.radiusMin = z.radiusMin;
            wz.radiusMax = z.radiusMax;
            wz.weatherColor = z.color;
        });
    }
    // {"print": "zones"} lists the mist zones as the "weather" kind, each as far as its colour reaches.
    Hooks().AddZoneKind("weather", [] {
        // The list is made from the content at each call and captures nothing from the scene, so
        // it holds no pointer to a zone object that may be gone.
        std::vector<ScriptHooks::Zone> out;
        for (const WeatherZoneContent& z : WeatherContent::Get().zones) out.push_back({z.id, {z.pos.x, 0.0f, z.pos.y}, z.radiusMax});
        return out;
    });
    // Emitter needs the camera's transform, so without a camera the showers are skipped, and the
    // clouds with them; mist and zones are built either way.
    if (camera) BuildShowers(root, player, camera, w);
    if (camera) BuildClouds(root, w);
    return layer;
}

}  // namespace gw
