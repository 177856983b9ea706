#pragma once
#include "engine/anim/AnimatorController.h"

namespace ECS::Game::Views::Look {

// The animator descriptions of the game's templates, built once and shared.
// The character: bools "IsRun", "IsSneak", "IsWalk"; the triggers and blend floats its view
// sets; locomotion states Idle, Walk (speed "Walk_Speed"), Run, Sneak; one-shot and held states
// Fear, Fall, Death, Dance, Attack, Hit entered from any state by their triggers; "Restart"
// returns to Idle.
engine::anim::AnimatorControllerPtr CharacterController();
// A tile: trigger "SetPos" (a short pop), trigger "OnSway" (held sway), bool "Highlight".
engine::anim::AnimatorControllerPtr TileController();
// The finish chest: trigger "OnOpen" opens the lid.
engine::anim::AnimatorControllerPtr ChestController();

} // namespace ECS::Game::Views::Look
