#pragma once
// WeatherArt: the look of the weather: the mist layer (stacked transparent discs over the
// water with a soft, tiling cloud texture), and later the rain, snow and foam pictures.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace gw::WeatherArt {

inline constexpr float kMistTile = 140.0f;   // world units per repeat of the mist texture

std::shared_ptr<Texture> MakeCloudTexture(int size = 128, uint32_t seed = 7);   // white, alpha in soft blobs; tiles
// `layers` discs of `radius` stacked `spacing` apart from y = 0 upwards, fading to nothing
// at the rim; uvs in world units / kMistTile.
std::shared_ptr<Mesh> MakeMistMesh(float radius = 420.0f, int layers = 1, float spacing = 3.5f);
std::shared_ptr<Material> MakeMistMaterial();   // unlit, transparent, no fog, the cloud texture

// Showers: emitters that hang above the camera and fill the view; they start still (rate as
// authored, not playing) and are played and stopped by the weather's events.
std::shared_ptr<Texture> MakeRainStreakTexture();   // a thin bright streak, top to bottom
ParticleSettings Rain();                            // fast streaks falling through the view
ParticleSettings Snow();                            // slow flakes drifting down
// Cloud banks on the horizon (a band round the camera that follows it).
std::shared_ptr<Mesh> MakeCloudLayerMesh(float radius = 1050.0f);
std::shared_ptr<Material> MakeCloudLayerMaterial();

}  // namespace gw::WeatherArt
