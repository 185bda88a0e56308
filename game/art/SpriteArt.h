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
std::shared_ptr<Texture> Star(int size = 64);                                             // a white five-pointed star, tint by colour
std::shared_ptr<Texture> Check(int size = 64);                                            // a white tick on a green disc
std::shared_ptr<Texture> Chest(int size = 64);                                            // a treasure chest with gold: the jackpot
std::shared_ptr<Texture> RouletteWheel(int segments, int size = 512);                     // the prize disc, segment 0 in gold at the top, the rest clockwise
std::shared_ptr<Texture> Pointer(int width = 64, int height = 96);                        // the wheel's pointer: a drop pointing down
std::shared_ptr<Texture> Lamp(const Color& colour, int size = 32);                         // a small glowing light of that colour
std::shared_ptr<Texture> Calendar(int size = 64);                                         // a calendar page with a gift: the daily reward

}  // namespace gw::SpriteArt
