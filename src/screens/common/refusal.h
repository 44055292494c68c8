#pragma once

#include "engine/scene/node.h"

namespace lanternfall {

// How every refused action is answered: the control shakes, ends where it rested however often it is
// refused, and the error sound plays. Its other tweens go on. A child of a layout cannot move, so
// shake something inside it.
void Refuse(NodeRef control);

// The shake alone, and the sound alone.
void ShakeInRefusal(NodeRef control);
void PlayRefusalSound();

}  // namespace lanternfall
