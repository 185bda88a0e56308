#pragma once
// SeaArt: the sea surface (a faceted grid whose vertices the shader rolls as a swell,
// with a scrolling ripple texture) and the sky and fog colours that go with it.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace gw::SeaArt {

std::shared_ptr<Mesh> MakeSeaMesh(float size, int cells);      // size x size grid at y = 0, finer near the centre
std::shared_ptr<Texture> MakeRippleTexture(int size = 64);     // tiling light streaks on the water
std::shared_ptr<Material> MakeSeaMaterial(bool ripples = false);   // swell and scroll values; ripples adds the texture
GameObject* BuildSea(Transform* parent, float size = 1400.0f, int cells = 64);  // "Sea" object with its renderer
Color SkyColor();                                              // camera clear colour
Color FogColor();                                              // horizon haze
void ApplySkyAndFog(float fogStart = 150.0f, float fogEnd = 700.0f);   // set the scene's ambient light and fog

}  // namespace gw::SeaArt
