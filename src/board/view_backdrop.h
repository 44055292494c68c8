#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace lanternfall {

// Keeps its node still on the screen however the camera pans, zooms or shakes. What lies under it is
// laid out as on the canvas, yet draws behind the board.
class ViewBackdrop final : public Component {
 private:
  void OnEnabled() override { FollowCamera(); }
  void LateUpdate() override { FollowCamera(); }

  void FollowCamera() const {
    const Camera& camera = Scene::MainCamera();
    GetNode().SetGlobalPosition(camera.GetNode().Position() + camera.ShakeOffset());
    GetNode().SetScale(1 / camera.CanvasUnitsPerWorldUnit());
    GetNode().SetSize(Scene::Canvas().Size());
  }
};

}  // namespace lanternfall
