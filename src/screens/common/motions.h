#pragma once

#include "engine/tween/tweens.h"

// The endless little movements of decoration. Each lasts until its target's tweens are killed.
namespace lanternfall {

// Makes any tween swing gently there and back for ever.
Tween BackAndForth(const Tween& tween);

// By that many degrees from its present angle.
Tween Sway(NodeRef target, float degrees, float seconds);
// From that angle to its opposite.
Tween Rock(NodeRef target, float degrees, float seconds);
// 1 or -1, for a movement that may start to either side.
float RandomSign();
// From that far above its place down to it.
Tween Bob(NodeRef target, float height, float seconds);
Tween Pulse(NodeRef target, float scale, float seconds);
// Clockwise unless told otherwise.
Tween Spin(NodeRef target, float secondsPerTurn, float degrees = -360);

// Entrances. Both grow the target from nothing; the second also turns it once round.
Tween PopIn(NodeRef target, float seconds, float scale = 1);
Tween SpinIn(NodeRef target);
// Grows the target while it swings upright, and the reverse.
Tween SwingIn(NodeRef target, float seconds);
Tween SwingOut(NodeRef target, float seconds);

// Rests, shakes, rests again.
Tween ShakeLoop(Node& target, float strength, float duration, float interval);

}  // namespace lanternfall
