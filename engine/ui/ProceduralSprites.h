#pragma once
// ProceduralSprites: interface pictures drawn in code, made once per run and shared:
// rounded rectangles (nine-sliced, so one texture serves every panel size), circles,
// rings and soft shadows. Shapes are white with antialiased alpha edges; an image's
// colour tints them.
#include "engine/ui/UiSprite.h"

namespace gw::ProceduralSprites {

UiSprite White();                                   // a plain white square
UiSprite RoundedRect(int radius = 12);              // corner radius in pixels, sliced at the radius
UiSprite RoundedOutline(int radius = 12, int thickness = 4);   // the edge of a rounded rectangle, sliced
UiSprite Circle(int diameter = 128);                // a filled disc
UiSprite Ring(int diameter = 128, int thickness = 12);  // a circle outline
UiSprite SoftShadow(int radius = 12, int blur = 16);    // a blurred rounded rectangle, sliced

}  // namespace gw::ProceduralSprites
