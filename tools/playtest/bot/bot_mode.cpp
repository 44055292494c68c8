/*
 * Plays whole runs of the game in child processes and boils their JSON records down to one
 * summary. RunBotMode hands each index to RunInProcesses, where PlayOneRun builds a driver, writes
 * the account, lets the bot play and returns a record; a process that died leaves null instead.
 * Back in the parent, each failed run gets a command on standard error that repeats it, and then
 * the totals go to standard output. Summarize looks up the keys that PlayOneRun writes, so the two
 * must change together.
 */
#include "playtest/bot/bot_mode.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "playtest/bot/parallel.h"
#include "playtest/game_state.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

// An endless run that gets this far is counted as won.
constexpr int LastEndlessMap = 20;

nlohmann::json PlayOneRun(const DriverOptions& driverOptions, const BotModeOptions& options) {
  Driver driver(driverOptions);
  PrepareAccount(options.Difficulty, options.Level);
  const LevelManager& level = LevelManager::Instance();
  // Map 20 is still played; the run ends as won once the map id reads 21.
  const auto hasOutlasted = [&] { return level.IsEndlessMode() && level.EndlessMapId() > LastEndlessMap; };

  Bot bot(driver, driverOptions.Seed, options.Play);
  const bool isFinished = bot.PlayUntil([&] { return CurrentPanelName() == "UIResult" || hasOutlasted(); });
  // This message lands among the driver's errors too, which is why the record takes one off the
  // count for a stuck run.
  if (!isFinished) Log::Error("Stuck on {}", DescribeState(driver).dump());

  const RunSettlementState& summary = level.CurrentRunSummary();
  const BotJournal& journal = bot.Journal();
  return {{"won", summary.IsRunCompleted || hasOutlasted()},
          {"stuck", !isFinished},
          {"errors", driver.Errors().size() - !isFinished},
          {"map", summary.FinalReachedMapId},
          {"battles", journal.Battles},
          {"coins", summary.TotalCoinsGained},
          {"minesHit", summary.BombHitCount},
          {"relicsBought", journal.RelicsBought},
          {"shopsEmptied", journal.ShopsEmptied},
          {"experience", level.LastExperienceSettlement().GainedExp},
          {"relics", journal.Relics},
          {"items", journal.Items},
          {"debuffs", journal.Debuffs},
          {"bosses", journal.Bosses},
          {"events", journal.Events}};
}

nlohmann::ordered_json Summarize(std::vector<nlohmann::json> runs) {
  // Taken before the crashed runs are dropped. With 10 runs and 1 crash, "runs" says 10 but the
  // averages divide by 9.
  const size_t count = runs.size();
  const size_t crashes = std::erase(runs, nullptr);
  const auto total = [&](const char* key) {
    int sum = 0;
    for (const nlohmann::json& run : runs) sum += run[key].is_boolean() ? run[key].get<bool>() : run[key].get<int>();
    return sum;
  };

  nlohmann::ordered_json summary{
      {"runs", count}, {"wins", total("won")}, {"errors", total("errors") + crashes}, {"stuck", total("stuck")}};
  std::map<int, int> deaths;
  for (const nlohmann::json& run : runs) {
    // A run that neither won nor got stuck ended in a death.
    if (!run["won"] && !run["stuck"]) ++deaths[run["map"]];
  }
  summary["deathsByMap"] = nlohmann::ordered_json::object();
  for (const auto& [map, died] : deaths) summary["deathsByMap"][std::to_string(map)] = died;

  for (const char* key : {"battles", "coins", "minesHit", "relicsBought", "shopsEmptied", "experience"}) {
    // Rounds to two decimals: 7 battles in 3 runs give 233.33, then 233, then 2.33. The divisor is
    // at least 1, so the averages are 0 when every run crashed.
    summary[fmt::format("{}PerRun", key)] = std::round(100.0 * total(key) / std::max<size_t>(runs.size(), 1)) / 100;
  }
  for (const char* key : {"relics", "items", "debuffs", "bosses", "events"}) {
    std::set<int> ids;
    for (const nlohmann::json& run : runs) ids.merge(run[key].get<std::set<int>>());
    summary[key] = ids;
  }
  return summary;
}

}  // namespace

void PrepareAccount(int difficulty, int level) {
  GameSaveData& account = *SaveManager::Instance().GameSaveData();
  account.IsFirstEnterGame = false;
  account.HasPlayedGame = true;
  account.UnlockedDifficultyLevel = difficulty;
  account.ExperienceLevel = level;
  // Level 0 needs no experience, so the table is asked only from level 1 up.
  account.ExperienceTotalExp = level > 0 ? TBHelper::GetLevelNeedTotalExp(level) : 0;
  SaveManager::Instance().SaveGameSaveData();
}

bool RunBotMode(const DriverOptions& driverOptions, const BotModeOptions& options) {
  const std::vector<nlohmann::json> runs = RunInProcesses(options.Runs, options.Jobs, [&](int index) {
    return PlayOneRun(driverOptions.ForOneOf(index, options.Runs), options);
  });

  bool isSound = true;
  for (size_t index = 0; index < runs.size(); ++index) {
    const nlohmann::json& run = runs[index];
    // The null test must come first, because looking up a key in a const null value throws.
    if (!run.is_null() && run["errors"] == 0 && !run["stuck"]) continue;
    isSound = false;
    std::cerr << fmt::format(
        "Repeat with: lanternfall-playtest bot --runs 1 --difficulty {} --level {} --slips {}{} {}\n",
        options.Difficulty, options.Level, options.Play.Slips, options.Play.IsEndless ? " --endless" : "",
        driverOptions.ForOneOf(static_cast<int>(index), options.Runs).AsArguments());
  }
  std::cout << Summarize(runs) << '\n';
  return isSound;
}

}  // namespace lanternfall
