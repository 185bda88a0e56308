#pragma once
// TransitionTemplates: the run's screen transition with its three looks, a fade, an iris
// and a wipe. Built once in the persistent scene, on a canvas above every other, so it
// covers scene changes; while a look is on screen it also catches every tap.
namespace gw {

class TransitionEffect;

namespace TransitionTemplates {
TransitionEffect* Ensure();   // the run's transition, built on the first call
}  // namespace TransitionTemplates

}  // namespace gw
