/*
 * Forwards activity to the owning node and turns changes of it into hooks.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace lanternfall {

void Component::SetActive(bool isActive) const { _node->SetActive(isActive); }
bool Component::IsActiveSelf() const { return _node->IsActiveSelf(); }
bool Component::IsActiveInScene() const { return _node->IsActiveInScene(); }

void Component::SetEnabled(bool isEnabled) {
  if (isEnabled && !std::exchange(_isCreated, true)) {
    Guarded([this] { OnCreated(); });
    // `OnCreated` may have switched the node off, so activity is asked again before `OnEnabled`
    // can run.
    isEnabled = IsActiveInScene();
  }
  // Hooks run on a change only.
  if (std::exchange(_isEnabled, isEnabled) == isEnabled) return;
  Guarded([&] { isEnabled ? OnEnabled() : OnDisabled(); });
}

}  // namespace lanternfall
