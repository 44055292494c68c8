#pragma once

#include "board/timeline/timeline_track.h"
#include "engine/animation/keyframes.h"
#include "engine/scene/node.h"

namespace lanternfall {

enum class TweenPropertyType { Position = 0, Rotation = 1, Scale = 2, Alpha = 3 };

// Takes one property of a node from one value to another. A position is global, a rotation is in
// degrees and goes the short way round, and an alpha is the x of the values.
struct TweenClip {
  Handle<Node> TargetObject;
  TweenPropertyType PropertyType = TweenPropertyType::Position;
  Vector3 StartValue;
  Vector3 EndValue;
  Curve EaseCurve{0, 1};
};

class TweenBehaviour final : public PlayableBehaviour {
 public:
  explicit TweenBehaviour(TweenClip clip) : _clip(std::move(clip)) {}

  void ProcessFrame(const ClipFrame& frame) const;

 private:
  Vector3 RotationAt(float progress) const;

  TweenClip _clip;
};

class TweenTrack final : public ClipTrack<TweenBehaviour> {
 public:
  void AddClip(ClipSpan span, TweenClip clip) { _inputs.push_back({span, TweenBehaviour(std::move(clip))}); }
};

}  // namespace lanternfall
