#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/timeline/timeline_track.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Plays tracks side by side in game time, and stops at the end of the longest.
class TimelinePlayer final : public Component {
 public:
  template <class Track, class... Args>
  Track& AddTrack(Args&&... args) {
    return static_cast<Track&>(*_tracks.emplace_back(std::make_unique<Track>(std::forward<Args>(args)...)));
  }

  bool IsPlaying() const { return _isPlaying; }
  double Duration() const;

  // From where it stands.
  void Play();
  void Pause();
  // Releases the tracks and rewinds.
  void Stop();
  // Shows one moment without playing, as an author's preview does.
  void Scrub(double time);

 private:
  void Update() override;
  void OnDisabled() override { Stop(); }
  void Evaluate();

  std::vector<std::unique_ptr<TimelineTrack>> _tracks;
  double _time = 0;
  bool _isPlaying = false;
};

}  // namespace lanternfall
