/*
 * Fires named markers at their times as the timeline is evaluated, once each until `Release` arms
 * them again.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/timeline/timeline_track.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace lanternfall {

// A named moment. It fires once in each playing, in a preview too.
struct SignalDelay {
  double Time = 0;
  std::string Id;
};

// Notes in the log each marker that the timeline passes.
class ExpandSignalReceiver final : public Component {
 public:
  void OnNotify(const SignalDelay& signal) const { Log::Info("SignalDelay:{}", signal.Id); }
};

class SingnalTrack final : public TimelineTrack {
 public:
  explicit SingnalTrack(Handle<ExpandSignalReceiver> receiver) : _receiver(receiver) {}

  void AddMarker(SignalDelay signal) { _markers.push_back({std::move(signal)}); }

  // The timeline lasts at least until the last marker. Without markers this is 0.
  double EndTime() const override {
    double end = 0;
    for (const Marker& marker : _markers) end = std::max(end, marker.Signal.Time);
    return end;
  }

  void Evaluate(double time, bool /*isRunning*/) override {
    for (Marker& marker : _markers) {
      // The exchange runs only once the time is reached. A marker at 1.0, evaluated at 0.9, 1.1
      // and 1.2, fires at 1.1. A jump past several fires them in the order they were added, and
      // going back arms none.
      if (time < marker.Signal.Time || std::exchange(marker.HasFired, true)) continue;
      // Without a receiver the marker still counts as fired.
      if (_receiver) _receiver->OnNotify(marker.Signal);
    }
  }

  void Release() override {
    for (Marker& marker : _markers) marker.HasFired = false;
  }

 private:
  struct Marker {
    SignalDelay Signal;
    bool HasFired = false;
  };

  Handle<ExpandSignalReceiver> _receiver;
  std::vector<Marker> _markers;
};

}  // namespace lanternfall
