/*
 * Makes the ready-to-use tweens by pairing an owner and a duration with a driver that reads and
 * writes one value. The driver takes its start value when the tween begins, not when it is made,
 * and then writes an absolute value at each step. Whole properties of a node, graphic or group go
 * through `MemberDriver`, single axes through `TweenProperty`, and shakes and punches through
 * `SwingDriver`. Node tweens belong to the node even when the caller passes a component.
 */
#include "engine/tween/tweens.h"

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace lanternfall {
namespace {

template <class T>
T Between(T from, T to, float progress) {
  // Lands exactly on the target, which interpolation in floats might miss by a rounding error.
  if (progress == 1) return to;
  if constexpr (std::is_same_v<T, int>) {
    // Rounds to the nearest integer: from 0 to 3, progress 0.5 gives 1.5 and so a whole number,
    // never a fraction.
    return RoundToInt(Lerp<float>(from, to, progress));
  } else {
    return Lerp(from, to, progress);
  }
}

template <class T>
class PropertyDriver final : public TweenDriver {
 public:
  PropertyDriver(std::function<T()> get, std::function<void(T)> set, T to)
      : _get(std::move(get)), _set(std::move(set)), _to(to) {}

  void Begin(bool isRelative) override {
    _from = _get();
    // `_to` is overwritten, so a second call would add the start value again. `TweenState::Seek`
    // calls `Begin` once, and later loops reuse both ends.
    if (isRelative) _to = _from + _to;
  }

  void Apply(float progress) override { _set(Between(_from, _to, progress)); }

 private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _from{};
  T _to;
};

// The same for a getter and setter of one object, without the cost of two functions: a board starts a
// thousand of these in one frame.
template <class Target, class T>
class MemberDriver final : public TweenDriver {
 public:
  using Getter = T (Target::*)() const;
  using Setter = void (Target::*)(T);

  // The target is held by reference and must live as long as the tween can play. The callers here
  // pass the owning node itself, or its graphic or group.
  MemberDriver(Target& target, Getter get, Setter set, T to) : _target(target), _get(get), _set(set), _to(to) {}

  void Begin(bool isRelative) override {
    _from = (_target.*_get)();
    if (isRelative) _to = _from + _to;
  }

  void Apply(float progress) override { (_target.*_set)(Between(_from, _to, progress)); }

 private:
  Target& _target;
  Getter _get;
  Setter _set;
  T _from{};
  T _to;
};

// Swings through a list of offsets, from and back to the value that it finds.
class SwingDriver final : public TweenDriver {
 public:
  SwingDriver(std::function<Vector2()> get, std::function<void(Vector2)> set, std::vector<Vector2> swings)
      : _get(std::move(get)), _set(std::move(set)), _offsets(std::move(swings)) {
    // A zero offset at each end makes the motion start and finish at rest. Three swings become
    // five offsets, joined by four legs.
    _offsets.emplace(_offsets.begin());
    _offsets.emplace_back();
  }

  void Begin(bool /*isRelative*/) override { _rest = _get(); }

  void Apply(float progress) override {
    const int legCount = static_cast<int>(_offsets.size()) - 1;
    const float place = Clamp01(progress) * static_cast<float>(legCount);
    // At progress 1 with four legs, `place` is 4; the limit keeps it on leg 3, at that leg's end,
    // instead of reading past the last offset.
    const int leg = std::min(FloorToInt(place), legCount - 1);
    // Each leg is eased by itself, so the motion slows towards each extreme.
    _set(_rest + Lerp(_offsets[leg], _offsets[leg + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(leg))));
  }

 private:
  std::function<Vector2()> _get;
  std::function<void(Vector2)> _set;
  std::vector<Vector2> _offsets;
  Vector2 _rest;
};

// How strong each swing is, dying away from 1.
std::vector<Vector2> FadingSwings(float duration, int vibrato, const std::function<Vector2(int)>& fullSwing) {
  // At least two legs are needed, one out and one back. A duration of 0.5 with a vibrato of 10
  // gives five legs and four swings, with strengths 1, 0.8, 0.6 and 0.4.
  const int legCount = std::max(2, RoundToInt(duration * static_cast<float>(vibrato)));
  std::vector<Vector2> swings(legCount - 1);
  for (int i = 0; i < legCount - 1; ++i) {
    swings[i] = fullSwing(i) * (1 - static_cast<float>(i) / static_cast<float>(legCount));
  }
  return swings;
}

std::vector<Vector2> ShakeSwings(float duration, float strength, int vibrato, float randomness) {
  float angle = Random::Cosmetic().Range(0.0f, 360.0f);
  return FadingSwings(duration, vibrato, [&](int) {
    // The angle carries over from swing to swing: each points roughly opposite the one before,
    // turned by up to `randomness` degrees either way.
    angle += 180 + Random::Cosmetic().Range(-randomness, randomness);
    return Vector2(std::cos(Radians(angle)), std::sin(Radians(angle))) * strength;
  });
}

Tween Swing(Object& owner, float duration, std::function<Vector2()> get, std::function<void(Vector2)> set,
            std::vector<Vector2> swings) {
  // The driver eases every leg already. The default OutQuad on top would rush the early swings and
  // stretch the late ones.
  return Tween(owner, duration, std::make_unique<SwingDriver>(std::move(get), std::move(set), std::move(swings)))
      .SetEase(Ease::Linear);
}

// The setter takes no part in deducing `T`, so an overloaded one is still picked by its parameter
// type.
template <class Target, class T>
Tween TweenMember(Node& owner, Target& target, T (Target::*get)() const, std::type_identity_t<void (Target::*)(T)> set,
                  T to, float duration) {
  return {owner, duration, std::make_unique<MemberDriver<Target, T>>(target, get, set, to)};
}

// One axis of a vector, leaving the others to whoever else moves them.
template <class T>
Tween TweenAxis(Node& node, T (Node::*get)() const, std::type_identity_t<void (Node::*)(T)> set, int axis, float to,
                float duration) {
  const auto setAxis = [&node, get, set, axis](float value) {
    // The vector is read afresh on each step and only one component is replaced, so TweenX and
    // TweenY can run on the same node together.
    T vector = (node.*get)();
    vector[axis] = value;
    (node.*set)(vector);
  };
  return TweenProperty<float>(
      node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, to, duration);
}

Graphic& GraphicOf(const Node& node) {
  // Fails while the tween is being made, before anything is registered with the player.
  if (!node.GetGraphic()) throw std::logic_error(node.Name() + " has no colour to tween");
  return *node.GetGraphic();
}

}  // namespace

template <class T>
Tween TweenProperty(Object& owner, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
  return {owner, duration, std::make_unique<PropertyDriver<T>>(std::move(get), std::move(set), to)};
}

// The template's body is visible only in this file, so a further value type needs its own line
// here to link.
template Tween TweenProperty(Object&, std::function<int()>, std::function<void(int)>, int, float);
template Tween TweenProperty(Object&, std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenProperty(Object&, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween TweenProperty(Object&, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween TweenProperty(Object&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween TweenPosition(NodeRef target, Vector2 to, float duration) {
  return TweenMember(*target, *target, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenX(NodeRef target, float to, float duration) {
  return TweenAxis(*target, &Node::Position, &Node::SetPosition, 0, to, duration);
}

Tween TweenY(NodeRef target, float to, float duration) {
  return TweenAxis(*target, &Node::Position, &Node::SetPosition, 1, to, duration);
}

Tween TweenScale(NodeRef target, Vector2 to, float duration) {
  return TweenMember(*target, *target, &Node::Scale, &Node::SetScale, to, duration);
}

Tween TweenScale(NodeRef target, float to, float duration) { return TweenScale(target, Vector2(to), duration); }

Tween TweenScaleX(NodeRef target, float to, float duration) {
  return TweenAxis(*target, &Node::Scale, &Node::SetScale, 0, to, duration);
}

Tween TweenRotation(NodeRef target, Vector3 degrees, float duration) {
  return TweenMember(*target, *target, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

// Angles are interpolated as plain numbers, without seeking the shorter way round: from 350 to 10
// the midpoint is 180.
Tween TweenAngle(NodeRef target, float degrees, float duration) {
  return TweenAxis(*target, &Node::Rotation, &Node::SetRotation, 2, degrees, duration);
}

Tween TweenSize(NodeRef target, Vector2 sizeDelta, float duration) {
  return TweenMember(*target, *target, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween TweenColor(NodeRef target, Color to, float duration) {
  return TweenMember(*target, GraphicOf(*target), &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween TweenAlpha(NodeRef target, float to, float duration) {
  // A graphic passed by the caller wins over a group on the same node. With neither a group nor a
  // graphic, `GraphicOf` throws.
  if (target->GetGroup() && &target.Given() != target->GetGraphic()) {
    return TweenMember(*target, *target->GetGroup(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
  }
  return TweenMember(*target, GraphicOf(*target), &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Shake(Object& owner, std::function<void(Vector2)> apply, float duration, float strength, int vibrato,
            float randomness) {
  // The rest value is zero, so `apply` receives bare offsets and gets a zero offset at the end. A
  // kill stops the calls wherever the swing is.
  return Swing(
      owner, duration, [] { return Vector2(); }, std::move(apply),
      ShakeSwings(duration, strength, vibrato, randomness));
}

Tween ShakePosition(NodeRef target, float duration, float strength, int vibrato, float randomness) {
  return Swing(
      *target, duration, [target] { return target->Position(); },
      [target](Vector2 position) { target->SetPosition(position); },
      ShakeSwings(duration, strength, vibrato, randomness));
}

Tween PunchScale(NodeRef target, float punch, float duration, int vibrato, float elasticity) {
  // Odd swings go to the other side. A punch of 0.2 with elasticity 1 and four swings fades as
  // 0.2, -0.16, 0.12, -0.08; elasticity 0 makes the odd ones return to rest.
  const auto fullSwing = [&](int index) { return Vector2(index % 2 == 0 ? punch : -punch * elasticity); };
  return Swing(
      *target, duration, [target] { return target->Scale(); }, [target](Vector2 scale) { target->SetScale(scale); },
      FadingSwings(duration, vibrato, fullSwing));
}

Tween DelayedCall(Object& owner, float seconds, Action callback) {
  // The callback occupies the tween's completion slot, so calling `OnComplete` on the returned
  // handle replaces it.
  return Tween(owner, seconds, nullptr).OnComplete(std::move(callback));
}

void KillTweens(NodeRef target) {
  // The tweens made above belong to the node, so ending only those of the given component would
  // miss them.
  target->EndTweens();
  target.Given().EndTweens();
}

}  // namespace lanternfall
