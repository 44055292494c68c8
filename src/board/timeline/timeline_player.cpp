/*
 * Moves one clock for its tracks and passes them each new moment, whether playing or scrubbed.
 */
#include "board/timeline/timeline_player.h"

#include <algorithm>

#include "engine/core/time.h"

namespace lanternfall {

double TimelinePlayer::Duration() const {
  double duration = 0;
  for (const auto& track : _tracks) duration = std::max(duration, track->EndTime());
  return duration;
}

void TimelinePlayer::Play() {
  _isPlaying = true;
  Evaluate();
}

void TimelinePlayer::Pause() {
  // The tracks are told whether the timeline was running, so the flag falls only afterwards.
  for (const auto& track : _tracks) track->Pause(_time, _isPlaying);
  _isPlaying = false;
}

void TimelinePlayer::Stop() {
  Pause();
  for (const auto& track : _tracks) track->Release();
  _time = 0;
}

void TimelinePlayer::Scrub(double time) {
  _isPlaying = false;
  _time = time;
  Evaluate();
}

void TimelinePlayer::Update() {
  if (!_isPlaying) return;
  _time += Time::DeltaTime();
  // Evaluating before the end test lets a marker at the very end still fire.
  Evaluate();
  if (_time >= Duration()) Stop();
}

void TimelinePlayer::Evaluate() {
  for (const auto& track : _tracks) track->Evaluate(_time, _isPlaying);
}

}  // namespace lanternfall
