/*
 * Reads clips from properties and poses nodes with them. Describing a clip creates its tracks,
 * each of which stores its keys as numbers, colors or sprites, depending on its property. Applying
 * a track finds the target node, evaluates the keys at the given time and sets that one property.
 * A track keeps no playback state, so times may come in any order.
 */
#include "engine/animation/animation_clip.h"

#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/resources/resources.h"
#include "engine/templates/properties.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace lanternfall {
namespace {

template <class T>
T& Animated(const Node& node) {
  T* component = node.GetComponent<T>();
  if (!component) throw std::runtime_error(node.Name() + " lacks the property that its animation drives");
  return *component;
}

}  // namespace

AnimationTrack::AnimationTrack(Properties& properties, float clipLength) : _clipLength(clipLength) {
  properties.Value("target", _targetPath);
  properties.Value("ease", _ease);
  properties.Choice("property", _property,
                    {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "fill", "color", "sprite"});
  std::vector<std::string> keys;
  properties.Value("keys", keys);
  // `_property` starts as X, so its value alone cannot show that the attribute is missing.
  if (!properties.Has("property") || keys.empty()) properties.Fail("a track needs a property and keys");

  if (_property == Property::Sprite) {
    for (const std::string& name : keys) {
      if (!_frames.emplace_back(Resources::Current().FindSprite(name))) properties.Fail("unknown sprite " + name);
    }
  } else if (_property == Property::Color) {
    _colors.Read(properties, "keys", clipLength);
  } else {
    _numbers.Read(properties, "keys", clipLength);
  }
}

void AnimationTrack::Apply(Node& root, float time) const {
  Node* node = _targetPath.empty() ? &root : root.Find(_targetPath);
  if (!node) throw std::runtime_error(root.Name() + " has no part to animate at " + _targetPath);

  const auto eased = [this](float t) { return Evaluate(_ease, t); };
  // Color and sprite tracks never read any numbers, so they get the constant 0 here and do not use
  // it.
  const float value = _numbers.At(time, eased);
  switch (_property) {
    case Property::X:
      return node->SetX(value);
    case Property::Y:
      return node->SetY(value);
    case Property::Scale:
      return node->SetScale(value);
    case Property::ScaleX:
      // The other axis is read back from the node, so separate tracks can drive x and y.
      return node->SetScale({value, node->Scale().y});
    case Property::ScaleY:
      return node->SetScale({node->Scale().x, value});
    case Property::Rotation:
      return node->SetAngle(value);
    case Property::Alpha:
      return node->GetGroup() ? node->GetGroup()->SetAlpha(value) : Animated<Graphic>(*node).SetAlpha(value);
    case Property::Fill:
      return Animated<Image>(*node).SetFillAmount(value);
    case Property::Color:
      return Animated<Graphic>(*node).SetColor(_colors.At(time, eased));
    case Property::Sprite:
      // Sprites share the clip's length equally, without easing. Four sprites over 2 s at 0.9 s
      // give 0.45 * 4 = 1.8, so index 1; at exactly 2 s the result is 4, which the clamp turns
      // into the last index, 3.
      const int frame = FloorToInt(time / _clipLength * static_cast<float>(_frames.size()));
      return Animated<Image>(*node).SetSprite(_frames[std::clamp(frame, 0, CountOf(_frames) - 1)]);
  }
}

void AnimationClip::Describe(Properties& properties) {
  properties.Value("name", Name);
  properties.Value("length", Length);
  properties.Value("frameRate", FrameRate);
  properties.Value("loop", IsLooping);
  if (Name.empty() || Length <= 0) properties.Fail("a clip needs a name and a length above 0");

  // The length must be read before this, since the tracks spread their untimed keys over it.
  properties.Records("Track", [&](Properties& track) { Tracks.emplace_back(track, Length); });
  properties.Records("Event", [&](Properties& record) {
    AnimationEvent& event = Events.emplace_back();
    record.Value("time", event.Time);
    record.Value("function", event.FunctionName);
    record.Value("int", event.IntParameter);
    record.Value("float", event.FloatParameter);
    record.Value("string", event.StringParameter);
  });
}

}  // namespace lanternfall
