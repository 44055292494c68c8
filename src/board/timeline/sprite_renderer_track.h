#pragma once

#include <optional>
#include <vector>

#include "board/timeline/timeline_track.h"
#include "engine/ui/image.h"

namespace lanternfall {

enum class SpritePropertyType { Set = 0, FrameAnimation = 1 };

// Shows one sprite or cycles through several, while the image's colour turns to the clip's.
struct SpriteRendererClip {
  bool IsRestore = true;  // The image gets its old look back at the end.
  SpritePropertyType PropertyType = SpritePropertyType::Set;
  std::vector<const lanternfall::Sprite*> SpriteFrame;
  double FrameDuration = 0;  // At 0 the first frame stays.
  const lanternfall::Sprite* Sprite = nullptr;
  lanternfall::Color Color;
  bool FlipX = false;
  bool FlipY = false;
};

class SpriteRendererBehaviour final : public PlayableBehaviour {
 public:
  SpriteRendererBehaviour(Handle<Image> image, SpriteRendererClip clip) : _image(image), _clip(std::move(clip)) {}

  void ProcessFrame(const ClipFrame& frame);
  void OnBehaviourPause(const ClipFrame& frame);
  void OnPlayableDestroy();

 private:
  // A flip is the sign of the node's scale.
  struct Look {
    const lanternfall::Sprite* Sprite;
    lanternfall::Color Color;
    bool FlipX;
    bool FlipY;
  };

  Look CurrentLook() const;
  void Apply(const Look& look) const;
  const Sprite* NextFrameSprite(double time);
  void Restore(bool isRestore) const;

  Handle<Image> _image;
  SpriteRendererClip _clip;
  std::optional<Look> _original;
  bool _isInitialized = false;
  double _clipStartTime = 0;
  double _cycleStartTime = 0;
};

class SpriteRendererTrack final : public ClipTrack<SpriteRendererBehaviour> {
 public:
  explicit SpriteRendererTrack(Handle<Image> binding) : _binding(binding) {}

  void AddClip(ClipSpan span, SpriteRendererClip clip) { _inputs.push_back({span, {_binding, std::move(clip)}}); }

 private:
  Handle<Image> _binding;
};

}  // namespace lanternfall
