#pragma once
// IntroTemplate: the introduction of the sea scene, played on the first start only: a pirate
// ship sails past the player's ship on the right, fires harmless volleys and smokes from
// the damage it takes, for a few seconds (data/ui.json "intro"). A tap anywhere off the HUD's
// controls, or the back key, skips it.
namespace gw {

class GameObject;
class IntroSequence;
class StartSceneTrigger;

struct IntroParts {
    StartSceneTrigger* trigger = nullptr;
    IntroSequence* intro = nullptr;        // its object stays hidden unless the introduction plays
};

namespace IntroTemplate {
IntroParts Build(GameObject* playerShip);   // in the sea scene's builder
}  // namespace IntroTemplate

}  // namespace gw
