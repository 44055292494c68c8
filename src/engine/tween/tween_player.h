#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace lanternfall {

// Everything about one tween or sequence. Game code uses `Tween`.
struct TweenState {
  struct Step {
    float StartTime;
    std::shared_ptr<TweenState> Part;
  };

  bool IsActive() const;
  float TotalDuration() const;
  // Brings it to that many seconds after its start.
  void Seek(float time);
  void Kill();

  Handle<Object> Owner;
  uint32_t OwnerEpoch = 0;
  std::unique_ptr<TweenDriver> Driver;
  std::vector<Step> Steps;
  float LastAppendTime = 0;

  float Duration = 0;
  float Delay = 0;
  Ease Curve = Ease::OutQuad;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  bool IsRelative = false;
  bool IsRealTime = false;
  Action OnComplete;
  Action OnKill;
  std::optional<CompletionSource<>> Completion;

  double Elapsed = 0;
  int Pass = 0;
  bool IsNested = false;
  bool HasBegun = false;
  bool IsComplete = false;
  bool IsKilled = false;

 private:
  void SeekWithinPass(float time);
  void RewindSteps();
};

// Advances every tween once a frame.
class TweenPlayer : public Service<TweenPlayer> {
 public:
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Update();

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace lanternfall
