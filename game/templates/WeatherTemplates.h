#pragma once
// WeatherTemplates: puts the sea scene's weather together from data/world.json: the mist
// layer that follows the player's ship and the mist zones that colour it, the showers (rain,
// or snow in the north) that hang before the camera, and the clouds high over the sea.
namespace gw {

class GameObject;
class WeatherMistMaterial;

namespace WeatherTemplates {
// Builds "Weather" with the mist layer ("Weather/Mist"), one object per mist zone
// ("Weather/Zones/<id>"), the shower cycle ("Weather/Showers", emitters under the camera) and
// the clouds ("Weather/Clouds"); returns the mist layer, which other zones (monster zones)
// report to. The camera may be null (no showers, no clouds).
WeatherMistMaterial* Build(GameObject* player, GameObject* camera = nullptr);
}  // namespace WeatherTemplates

}  // namespace gw
