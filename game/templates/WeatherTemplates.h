#pragma once
// WeatherTemplates: puts the sea scene's weather together from data/world.json: the mist
// layer that follows the player's ship and the mist zones that colour it.
namespace gw {

class GameObject;
class WeatherMistMaterial;

namespace WeatherTemplates {
// Builds "Weather" with the mist layer ("Weather/Mist") and one object per mist zone
// ("Weather/Zones/<id>"); returns the mist layer, which other zones (monster zones) report to.
WeatherMistMaterial* Build(GameObject* player);
}  // namespace WeatherTemplates

}  // namespace gw
