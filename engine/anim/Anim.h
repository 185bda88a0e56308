#pragma once
// Anim: the engine's animation layer in one place. Include this to animate.
//
// --- curves (AnimationCurve.h) ---
//   Easing::Apply(ease, t)                          eased fraction of t in [0, 1]
//   AnimationCurve{{t, v, ease}, ...}               keyframes; each key's ease shapes the segment after it
//   AnimationCurve::Constant(v)                     one value
//   AnimationCurve::Line(t0, v0, t1, v1, ease)      two keys
//   AnimationCurve::Function(f, length)             a value computed from the time (waves, noise)
//   curve.Evaluate(t)                               value at t, held flat outside the keys
//
// --- clips (AnimationClip.h) ---
//   AnimationClip::Create(name, length, loop)       an empty clip
//   clip->Track(path, AnimProperty::RotationX, c)   move a part ("" = the animated object)
//   clip->Custom(path, name, setter, c)             feed a value to anything (a material float, an alpha)
//   clip->Event(time, name, value)                  raise onEvent when play passes time
//
// --- state machines (AnimatorController.h) ---
//   AnimatorController::Create()                    an empty controller
//   c->State(name, clip, speed)                     add a state; the first is the default
//   c->Bool/Float/Int/Trigger(name, default)        add a parameter
//   c->Transition(from, to).If(p).ExitTime(n).Duration(s)   add a transition with conditions
//   c->FromAnyState(to).If(p)                       a transition from every state
//
// --- playing (Animator.h, a component) ---
//   animator->controller = c                        what it plays
//   animator->SetTrigger / ResetTrigger(name)       fire or clear a trigger
//   animator->SetBool / SetFloat / SetInteger       set a parameter
//   animator->Play(state, normalizedTime)           jump to a state (e.g. a random point of an idle loop)
//   animator->CrossFade(state, seconds)             blend into a state
//   animator->GetCurrentAnimatorStateInfo()         name and normalised time of the state playing
//   animator->IsInTransition()                      a cross-fade runs
//   animator->onEvent                               a clip's event was passed
//   animator->useUnscaledTime = true                play through the pause (interface)
//
// --- tweens (Tween.h) ---
//   Tweens::Value(obj, from, to, seconds, apply, ease)     ease any float
//   Tweens::ColorTo(obj, from, to, seconds, apply, ease)   ease a colour
//   Tweens::MoveLocal / Move / ScaleTo / RotateLocal(t, to, seconds, ease)   ease a transform
//   .Delay(s) .Loops(n, TweenLoop::PingPong) .Unscaled() .OnComplete(fn)      options of a tween
//   tween.Kill(complete), tween.IsRunning()                stop one; whether it still runs
//   Tweens::KillAll(obj), Tweens::Count(obj)               every tween of an object
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tween.h"
