#include "game/templates/WeatherTemplates.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/art/WeatherArt.h"
#include "game/environment/WeatherContent.h"
#include "game/environment/WeatherMistMaterial.h"
#include "game/environment/WeatherZone.h"

namespace gw {

WeatherMistMaterial* WeatherTemplates::Build(GameObject* player) {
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
        m.positionScale = Vector2(1.0f / WeatherArt::kMistTile);   // the texture stays put on the water
        m.speed = w.mistSpeed;
        m.follow = player;
    });

    GameObject* zones = GameObject::Create("Zones", &root->transform());
    for (const WeatherZoneContent& z : w.zones) {
        GameObject* go = GameObject::Create(z.id, &zones->transform());
        go->transform().SetPosition(Vector3(z.pos.x, 0.0f, z.pos.y));
        go->AddComponent<WeatherZone>([&](WeatherZone& wz) {
            wz.player = player;
            wz.weatherMaterial = layer;
            wz.radiusMin = z.radiusMin;
            wz.radiusMax = z.radiusMax;
            wz.weatherColor = z.color;
        });
    }
    return layer;
}

}  // namespace gw
