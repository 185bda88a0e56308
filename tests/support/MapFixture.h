#pragma once
// Small builders for the map tests: a minimap with plain marker templates beside the hub
// and the player's ship, and the registration of objects on it.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/maps/MinimapDisplay.h"
#include "support/IslandFixture.h"

namespace gw::testing {

struct MinimapRig {
    std::unique_ptr<Faction> own = NewFaction(1), pirates = NewFaction(0);
    // A marker whose icon is also its coloured graphic (and a missing graphic entry).
    Template marker{"Marker", [](GameObject& root) {
                        GameObject* icon = GameObject::Create("Icon", &root.transform());
                        Image* img = icon->AddComponent<Image>();
                        root.AddComponent<MinimapMarker>([&](MinimapMarker& m) {
                            m.icon = img;
                            m.graphics = {img, nullptr};
                        });
                    }};
    GameObject* ship = nullptr;
    MinimapDisplay* display = nullptr;
    GameObject* path = nullptr;

    void Build(float scale = 0.01f) {
        pirates->sailsColor = Color(0.2f, 0.1f, 0.1f, 1.0f);
        ship = GameObject::Create("Ship");
        MakeHub(own.get(), ship);
        GameObject* holder = GameObject::Create("MapHolder");
        holder->transform().SetLocalScale({3, 3, 3});
        GameObject* markers = GameObject::Create("Markers", &holder->transform());
        path = GameObject::Create("Path", &markers->transform());
        path->SetActive(false);
        GameObject* playerMarker = GameObject::Create("Player");
        display = GameObject::Create("Minimap")->AddComponent<MinimapDisplay>([&](MinimapDisplay& d) {
            d.markerTemplate = &marker;
            d.markerIslandTemplate = &marker;
            d.mapHolder = holder;
            d.markersHolder = markers;
            d.playersMarker = playerMarker;
            d.pathMarker = path;
            d.scale = scale;
        });
    }
    // A registration component T on a new object, set up by init before it wakes.
    template <typename T, typename F>
    T* Displayable(const std::string& name, F&& init, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateInactive(name, parent);
        T* c = go->AddComponent<T>(std::forward<F>(init));
        go->SetActive(true);
        return c;
    }
};

}  // namespace gw::testing
