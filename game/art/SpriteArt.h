#pragma once
// SpriteArt: interface and world sprites painted in code: buttons, icons, flags and the
// bar used above ships. Every picture is an RGBA texture with soft (anti-aliased) edges.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gw::SpriteArt {

enum class Icon {
    Coin, CannonBall, Heart, Fish, Crate, Anchor, Bottle, Sack, Bolt, Logs, Leaf, Tobacco, Sugar, Pearl,
    FireBall, ChainShot, Repair,   // the ammunition and the repair pick-up
};
enum class Emblem { None, Circle, Star, Cross, Skull };

std::shared_ptr<Texture> Button(const Color& face, int width = 128, int height = 48);   // rounded, shaded, with a rim
std::shared_ptr<Texture> IconTexture(Icon icon, int size = 64);                          // a small picture on transparency
std::shared_ptr<Texture> Flag(const Color& base, const Color& stripe, Emblem emblem,
                              const Color& emblemColor, int width = 96, int height = 64);  // a faction flag
std::shared_ptr<Texture> Bar(int width = 64, int height = 12);                            // white rounded bar, tint by colour
std::shared_ptr<Texture> SoftDot(int size = 32);                                          // round particle with a soft edge
std::shared_ptr<Texture> EdgeArrow(int size = 48);                                        // a white arrowhead pointing right (+x), dark rim; tint by colour
std::shared_ptr<Texture> GameIcon(int size = 256);                                        // the application icon: a ship at sea

}  // namespace gw::SpriteArt
