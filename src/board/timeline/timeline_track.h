#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace lanternfall {

// Where a clip lies on its track, in seconds. Its weight rises and falls over the two blends.
struct ClipSpan {
  static constexpr double DefaultDuration = 1;

  double Start = 0;
  double Duration = DefaultDuration;
  double BlendIn = 0;
  double BlendOut = 0;

  float WeightAt(double time) const {
    const double rising = BlendIn > 0 ? (time - Start) / BlendIn : 1;
    const double falling = BlendOut > 0 ? (Start + Duration - time) / BlendOut : 1;
    return Clamp01(static_cast<float>(std::min(rising, falling)));
  }
};

// One moment of one clip.
struct ClipFrame {
  double Time = 0;  // From the clip's start.
  double Duration = 0;
  bool IsRunning = true;  // False while an author scrubs through the timeline.

  float Progress() const { return static_cast<float>(Time / Duration); }
};

// What a clip does while it plays. A clip track calls these on its own behaviour class, which hides
// those that it needs.
struct PlayableBehaviour {
  void OnBehaviourPlay(const ClipFrame& /*frame*/) {}
  void ProcessFrame(const ClipFrame& /*frame*/) {}
  // The clip has ended, or the player has left or paused it.
  void OnBehaviourPause(const ClipFrame& /*frame*/) {}
  void OnPlayableDestroy() {}
};

// One lane of a `TimelinePlayer`.
class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;

  virtual double EndTime() const = 0;
  virtual void Evaluate(double time, bool isRunning) = 0;
  virtual void Pause(double /*time*/, bool /*isRunning*/) {}
  // The playing is over: gives back what it borrowed, and is ready for another.
  virtual void Release() = 0;
};

// A track of clips, each of which plays as a `Behaviour`.
template <class Behaviour>
class ClipTrack : public TimelineTrack {
 public:
  double EndTime() const override {
    double end = 0;
    for (const Input& input : _inputs) end = std::max(end, input.Span.Start + input.Span.Duration);
    return end;
  }

  void Evaluate(double time, bool isRunning) override {
    // A clip that ends lets go of the target before the next one takes it.
    for (Input& input : _inputs) {
      if (!input.Covers(time)) Leave(input, time, isRunning);
    }
    for (Input& input : _inputs) {
      if (!input.Covers(time)) continue;
      const ClipFrame frame = input.FrameAt(time, isRunning);
      if (!std::exchange(input.IsPlaying, true)) input.Playable.OnBehaviourPlay(frame);
      input.Playable.ProcessFrame(frame);
    }
  }

  void Pause(double time, bool isRunning) override {
    for (Input& input : _inputs) Leave(input, time, isRunning);
  }

  // Last first, since each clip may have found the target as the one before it left it.
  void Release() override {
    for (auto input = _inputs.rbegin(); input != _inputs.rend(); ++input) input->Playable.OnPlayableDestroy();
  }

 protected:
  struct Input {
    ClipSpan Span;
    Behaviour Playable;
    bool IsPlaying = false;

    bool Covers(double time) const { return time >= Span.Start && time < Span.Start + Span.Duration; }
    ClipFrame FrameAt(double time, bool isRunning) const {
      return {std::clamp(time - Span.Start, 0.0, Span.Duration), Span.Duration, isRunning};
    }
  };

  std::vector<Input> _inputs;

 private:
  static void Leave(Input& input, double time, bool isRunning) {
    if (!std::exchange(input.IsPlaying, false)) return;
    const ClipFrame frame = input.FrameAt(time, isRunning);
    // No frame falls on the very end of a clip, yet that is the pose which it leaves behind.
    if (frame.Time >= frame.Duration) input.Playable.ProcessFrame(frame);
    input.Playable.OnBehaviourPause(frame);
  }
};

}  // namespace lanternfall
