/*
 * Plays the real game in a headless host, turning scripted touches, waits and restarts into
 * frames. Input that was queued takes effect only as frames run, so Tap, Wait and Settle move time
 * on while Down, Move and Up leave that to the caller. Restart rebuilds host and game from the
 * same options and data folder, whereas logged errors and analytics stay with the driver.
 */
#include "playtest/driver.h"

#include "platform/sdl/paths.h"
#include "playtest/game_state.h"
#include "playtest/screen_state.h"

namespace lanternfall {
namespace {

Vector2 OnCanvas(Vector2 pixel) { return Scene::Current().GetViewport().PixelToCanvas(pixel); }
// Rounds to whole frames, so a wait of less than half a frame runs none.
int FramesIn(float seconds) { return RoundToInt(seconds / HeadlessHost::FrameSeconds); }

}  // namespace

DriverOptions DriverOptions::ForOneOf(int index, int count) const {
  DriverOptions one = *this;
  one.Seed += index;
  one.LeastPrinted = LogKind::Error;
  // With four games, index 2 of "data" gets "data/2". An empty folder stays empty, and the driver
  // then makes a temporary one of its own.
  if (count > 1 && !DataDirectory.empty()) one.DataDirectory += fmt::format("/{}", index);
  return one;
}

std::string DriverOptions::AsArguments() const {
  return fmt::format("--seed {} --size {}x{}{}{}", Seed, Size.x, Size.y, Overlay.empty() ? "" : " --overlay ", Overlay);
}

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
  if (_options.DataDirectory.empty()) _options.DataDirectory = _temporaryData.emplace().Path();
  Restart();
}

// The count of starts goes into the upper half of the seed: seed 1 gives 1 at first and 4294967297
// after one restart.
void Driver::Restart() {
  // The game has to go before the host that it runs on is replaced.
  _game.reset();
  std::vector<std::string> roots{AssetDirectory()};
  if (!_options.Overlay.empty()) roots.insert(roots.begin(), _options.Overlay);
  // A player's luck does not repeat itself after a restart either.
  _host.emplace(std::move(roots), _options.DataDirectory, _options.Seed + (_startCount++ << 32), _options.Size);
  _game.emplace();
  // A test covers the shipped templates, which spares every other launch the time.
  if (!_options.Overlay.empty()) _game->CheckTemplates();
  RunFrame();
}

void Driver::Down(int finger, Vector2 pixel) { Input::Current().QueueDown(finger, OnCanvas(pixel)); }
void Driver::Move(int finger, Vector2 pixel) { Input::Current().QueueMove(finger, OnCanvas(pixel)); }
void Driver::Up(int finger) { Input::Current().QueueUp(finger); }

void Driver::Tap(Vector2 pixel) {
  Down(0, pixel);
  Wait(TapSeconds);
  Up(0);
  RunFrame();
}

bool Driver::Press(std::string_view name, std::string_view owner) {
  const std::optional<ReachableButton> button = FindButton(name, owner);
  if (button) Tap(button->Pixel);
  return button.has_value();
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

bool Driver::Settle() {
  // Checks before each frame, so an idle game runs none, and gives up after 30 simulated seconds.
  for (int frames = FramesIn(StuckSeconds); frames > 0 && IsGameBusy(); --frames) RunFrame();
  return !IsGameBusy();
}

void Driver::SaveShot(const std::string& file) { SavePng(_host->Screen().Capture(), file); }

void Driver::Write(LogKind kind, std::string_view message) {
  // Kept whatever LeastPrinted says, so a quiet driver still knows of its errors.
  if (kind >= LogKind::Error) _errors.emplace_back(message);
  if (message.starts_with(LocalAccount::EventPrefix))
    _analytics.emplace_back(message.substr(LocalAccount::EventPrefix.size()));
  if (kind >= _options.LeastPrinted) Log::WriteToStandardError(kind, message);
}

}  // namespace lanternfall
