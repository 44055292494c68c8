#pragma once

#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/resources/sprite.h"
#include "engine/tween/ease.h"

namespace lanternfall {

class Node;

struct AnimationEvent {
  float Time = 0;
  std::string FunctionName;
  int IntParameter = 0;
  float FloatParameter = 0;
  std::string StringParameter;
};

// Drives one property of the animator's node, or of a node under it.
class AnimationTrack {
 public:
  AnimationTrack(Properties& properties, float clipLength);

  // Throws if the target is missing, or lacks the component that has the property.
  void Apply(Node& root, float time) const;

 private:
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Fill, Color, Sprite };

  std::string _targetPath;
  Property _property = Property::X;
  Ease _ease = Ease::Linear;
  Curve _numbers = 0;
  Gradient _colors = colors::White;
  std::vector<const Sprite*> _frames;
  float _clipLength;
};

struct AnimationClip {
  void Describe(Properties& properties);

  std::string Name;
  float Length = 1;  // Seconds.
  float FrameRate = 60;
  bool IsLooping = false;
  std::vector<AnimationTrack> Tracks;
  std::vector<AnimationEvent> Events;
};

}  // namespace lanternfall
