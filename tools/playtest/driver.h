#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/log.h"
#include "platform/headless/headless_host.h"
#include "platform/temporary_folder.h"

namespace lanternfall {

struct DriverOptions {
  std::string DataDirectory;  // A fresh temporary folder if empty.
  std::string Overlay;        // Its files replace the assets of the same resource path.
  uint64_t Seed = 1;
  glm::ivec2 Size{1080, 1920};
  LogKind LeastPrinted = LogKind::Info;

  // For one of several games that are played side by side: quiet, with its own seed and data folder.
  DriverOptions ForOneOf(int index, int count) const;
  // As the command line would give them.
  std::string AsArguments() const;
};

// Boots the real game on a simulated clock and acts on it only through touches. Places are pixels from
// the top left. The game has run one frame when the constructor returns.
class Driver final : private LogSink {
 public:
  explicit Driver(DriverOptions options = {});

  // Shuts the game down and starts it again from the files on disk.
  void Restart();

  // These queue an event; no time passes.
  void Down(int finger, Vector2 pixel);
  void Move(int finger, Vector2 pixel);
  void Up(int finger);

  void Tap(Vector2 pixel);
  // Taps the topmost reachable button of that name, or of any name if it is empty, and of that owner if
  // one is given. False if there is none.
  bool Press(std::string_view name, std::string_view owner = {});
  void RunFrame() { _runFrame ? _runFrame() : _host->RunFrame(); }
  // Lets the benchmark run each frame itself. Null hands that back.
  void RunFramesWith(std::function<void()> runFrame) { _runFrame = std::move(runFrame); }
  void Wait(float seconds);
  // Runs until the game waits for the player. False if it is stuck.
  bool Settle();

  void SaveShot(const std::string& file);

  // The errors and exceptions logged so far, across restarts.
  const std::vector<std::string>& Errors() const { return _errors; }
  // The analytics events so far, each as its name, a space and its JSON.
  const std::vector<std::string>& Analytics() const { return _analytics; }
  void ForgetAnalytics() { _analytics.clear(); }
  HeadlessHost& Host() { return *_host; }
  Game& GetGame() { return *_game; }

 private:
  static constexpr float TapSeconds = 0.05f;
  static constexpr float StuckSeconds = 30;

  void Write(LogKind kind, std::string_view message) override;

  DriverOptions _options;
  std::vector<std::string> _errors;
  std::vector<std::string> _analytics;
  std::optional<TemporaryFolder> _temporaryData;
  uint64_t _startCount = 0;
  std::function<void()> _runFrame;
  std::optional<HeadlessHost> _host;
  std::optional<Game> _game;
};

}  // namespace lanternfall
