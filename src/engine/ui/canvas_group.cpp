/*
 * Binds the group's opacity and its two input switches to the property names used in templates.
 */
#include "engine/ui/canvas_group.h"

#include "engine/templates/properties.h"

namespace lanternfall {

void CanvasGroup::Describe(Properties& properties) {
  properties.Value("alpha", _alpha);
  properties.Value("interactable", _isInteractable);
  properties.Value("blocksInput", _blocksInput);
}

}  // namespace lanternfall
