/*
 * Lets the bot play whole runs and takes figures on the way. MeasureScreenChanges times each frame
 * and keeps the slowest for each panel, while MeasureMemory samples the process every few runs.
 * Both need a driver and a prepared account before the bot starts, and both go through
 * PlayWholeRun, which throws if the bot gets stuck or the driver holds an error.
 */
#include "playtest/bench/whole_runs.h"

#include <map>
#include <nlohmann/json.hpp>

#include "playtest/bench/frame_meter.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_mode.h"
#include "playtest/game_state.h"
#include "playtest/staging.h"

namespace lanternfall {
namespace {

// From the menu and back to it, calling `look` before every move.
void PlayWholeRun(Driver& driver, Bot& bot, const std::function<void()>& look) {
  // The result screen has to come first: a run starts at the menu, so waiting for the menu alone
  // would be over at once.
  for (const char* panel : {"UIResult", "UIMainMenu"}) {
    const bool hasArrived = bot.PlayUntil([&] {
      look();
      return CurrentPanelName() == panel;
    });
    if (!hasArrived || !driver.Errors().empty()) throw std::runtime_error("The bot could not finish its run");
  }
}

}  // namespace

Figures MeasureScreenChanges(const DriverOptions& options) {
  constexpr int Runs = 2;
  Driver driver(options);
  PrepareAccount(0, 0);
  FrameMeter meter(driver, FrameMeter::Extent::OwnWork);
  driver.RunFrame();  // The first belongs to the launch.

  FrameMeter::Frames frames;
  meter.Record(frames, [&](Driver& /*driver*/) {
    OpenMainMenu(driver);
    for (const char* button : {"@HandBookBtn", "@ExitBtn"}) {
      if (!driver.Press(button) || !driver.Settle()) throw std::runtime_error("The handbook cannot be visited");
    }
    Bot bot(driver, options.Seed);
    for (int run = 0; run < Runs; ++run) PlayWholeRun(driver, bot, [] {});
  });

  std::map<std::string, double> slowest;
  // Both lists share an index. The panel is noted after its frame has run, so a frame that opens a
  // screen counts for the new one.
  for (size_t i = 0; i < frames.Panels.size(); ++i) {
    slowest[frames.Panels[i]] = std::max(slowest[frames.Panels[i]], ToHundredths(frames.Milliseconds[i]));
  }
  return {{"frames", frames.Milliseconds.size()},
          {"slowestMs", ToHundredths(Percentile(frames.Milliseconds, 1))},
          {"slowestMsByPanel", slowest},
          {"peakMb", ToHundredths(PeakResidentMegabytes())}};
}

Figures MeasureMemory(const DriverOptions& options) {
  constexpr int Runs = 50;
  constexpr int WarmRun = 5;
  Driver driver(options);
  PrepareAccount(0, 0);
  Bot bot(driver, options.Seed);
  std::vector<std::string> drawn;
  const auto drawIfNew = [&] {
    std::vector<std::string> shown = ShownWindowNames();
    shown.push_back(CurrentPanelName());
    // Draws only when the windows or the panel differ from those drawn last. The exchange stores
    // the new names in the same step.
    if (std::exchange(drawn, shown) == shown) return;
    // As in a window, what is large loads in the background. The capture waits for it.
    driver.Host().Screen().Renderer().DrawFrame(Loading::Brisk);
    driver.Host().Screen().Capture();
  };

  Figures afterRuns = Figures::array();
  for (int run = 1; run <= Runs; ++run) {
    PlayWholeRun(driver, bot, drawIfNew);
    // Done before the sample, so that these records do not weigh on the heap figure.
    driver.ForgetAnalytics();
    // Samples follow runs 5, 10 and so on up to 50, which makes ten entries.
    if (run % WarmRun != 0) continue;
    afterRuns.push_back(
        {{"run", run}, {"peakMb", ToHundredths(PeakResidentMegabytes())}, {"heapMb", ToHundredths(HeapMegabytes())}});
  }
  return afterRuns;
}

}  // namespace lanternfall
