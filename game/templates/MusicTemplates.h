#pragma once
// MusicTemplates: the sea scene's music: the calm sailing theme in sections ("Music") and
// the battle theme ("BattleMusic"), which fades in when the first hostile ship comes near
// the player and out when the last has gone, while the calm theme steps back.
namespace gw {

class BattleMusicPlayer;

namespace MusicTemplates {
BattleMusicPlayer* Build();   // both players and the battle counter, in the scene being built
}  // namespace MusicTemplates

}  // namespace gw
