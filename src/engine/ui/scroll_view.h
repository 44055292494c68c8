#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace lanternfall {

// Shows its content through its own rectangle and lets a finger or the wheel move it along one axis,
// with inertia and a spring at both ends. Content that fits rests at the top or the left.
class ScrollView final : public Image, public IPointerHandler {
 public:
  ScrollView() { SetClipsChildren(true); }

  Node& Content() const { return *_content; }
  bool IsHorizontal() const { return _isHorizontal; }

  // From 0, the left or bottom end of the content in view, to 1.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Back to the top or the left.
  void Rewind() { SetNormalizedPosition(_isHorizontal ? 0 : 1); }

  // Empty space in a short list lets touches through.
  bool Catches(Vector2 point) const override { return Range() > 0 && Image::Catches(point); }
  bool TakesDrags() const override { return true; }
  void OnPointer(const PointerEvent& event) override;
  void Describe(Properties& properties) override;

 private:
  static constexpr float WheelStep = 140;
  static constexpr float SpeedKeptPerSecond = 0.135f;
  static constexpr float StopSpeed = 10;
  static constexpr float OverstretchResistance = 0.35f;
  static constexpr float SpringRate = 14;

  void OnDisabled() override;
  void Update() override;
  void UpdateLayout() override;

  // How far the content can travel.
  float Range() const;
  float Overstretch() const { return _offset - std::clamp(_offset, 0.0f, Range()); }

  Handle<Node> _content;
  bool _isHorizontal = false;
  // How far it has travelled from the top or the left.
  float _offset = 0;
  float _previousOffset = 0;
  float _speed = 0;
  std::optional<int> _draggingFinger;
};

}  // namespace lanternfall
