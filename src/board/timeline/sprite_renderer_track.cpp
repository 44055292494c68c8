/*
 * Shows a clip's sprite, colour and flips on an image. The first processed frame saves the image's
 * look and the start time, and later frames blend from that saved colour. Pausing or destroying
 * the playable puts back either the saved look or the clip's own.
 */
#include "board/timeline/sprite_renderer_track.h"

#include <cmath>

#include "engine/core/lists.h"

namespace lanternfall {

void SpriteRendererBehaviour::ProcessFrame(const ClipFrame& frame) {
  if (!_image) return;
  if (!std::exchange(_isInitialized, true)) {
    _original = CurrentLook();
    _clipStartTime = _cycleStartTime = frame.Time;
  }

  const bool isAnimated = _clip.PropertyType == SpritePropertyType::FrameAnimation;
  if (isAnimated && _clip.SpriteFrame.empty()) return;
  // In a clip of 2 seconds that began at 0, time 0.5 gives 0.25, a quarter of the way to the
  // clip's colour.
  const float progress = Clamp01(static_cast<float>(std::abs(frame.Time - _clipStartTime) / frame.Duration));
  Apply({isAnimated ? NextFrameSprite(frame.Time) : _clip.Sprite, Lerp(_original->Color, _clip.Color, progress),
         _clip.FlipX, _clip.FlipY});
}

const Sprite* SpriteRendererBehaviour::NextFrameSprite(double time) {
  const int index = _clip.FrameDuration > 0 ? TruncateToInt(std::abs(time - _cycleStartTime) / _clip.FrameDuration) : 0;
  // With three frames of 0.1 seconds, 0.25 gives index 2. Past the last frame the cycle restarts
  // from now, and the sprite on show stays for this one evaluation.
  if (index < CountOf(_clip.SpriteFrame)) return _clip.SpriteFrame[index];
  _cycleStartTime = time;
  return _image->GetSprite();
}

void SpriteRendererBehaviour::OnBehaviourPause(const ClipFrame& frame) {
  const bool hasEnded = frame.Time >= frame.Duration;
  // The clip's look remains only when it ran to its end while playing and `IsRestore` is off.
  Restore(!hasEnded || !frame.IsRunning || _clip.IsRestore);
  // A pause before the end keeps the saved look and start time, so resuming carries on the same
  // blend.
  if (hasEnded) _isInitialized = false;
}

void SpriteRendererBehaviour::OnPlayableDestroy() {
  Restore(_clip.IsRestore);
  _original.reset();
  _isInitialized = false;
}

void SpriteRendererBehaviour::Restore(bool isRestore) const {
  if (_image && _original) Apply(isRestore ? *_original : Look{_clip.Sprite, _clip.Color, _clip.FlipX, _clip.FlipY});
}

SpriteRendererBehaviour::Look SpriteRendererBehaviour::CurrentLook() const {
  const Vector2 scale = _image->GetNode().Scale();
  return {_image->GetSprite(), _image->GetColor(), scale.x < 0, scale.y < 0};
}

void SpriteRendererBehaviour::Apply(const Look& look) const {
  _image->SetSprite(look.Sprite);
  _image->SetColor(look.Color);
  const Vector2 scale = _image->GetNode().Scale();
  // Only the sign changes: a scale of 0.5 flipped becomes -0.5.
  _image->GetNode().SetScale(
      {std::copysign(scale.x, look.FlipX ? -1.0f : 1.0f), std::copysign(scale.y, look.FlipY ? -1.0f : 1.0f)});
}

}  // namespace lanternfall
