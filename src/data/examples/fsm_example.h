#pragma once

#include "engine/scene/component.h"
#include "framework/fsm/fsm.h"

namespace lanternfall {

// How a state machine is used: once `StartFsm` is called it waits, moves and attacks, three seconds
// each, and then stops. It runs only when a developer puts it into a template.
class FsmTest final : public Component {
 public:
  void StartFsm();
  void StopFsm();

  void Move() const;
  void Attack() const;
  void Wait() const;

 private:
  static constexpr int TestItemId = 200001;

  void Start() override;
  void OnDestroyed() override { StopFsm(); }

  Handle<BaseFsm> _fsm;
};

}  // namespace lanternfall
