#pragma once

#include "playtest/bot/bot.h"

namespace lanternfall {

struct BotModeOptions {
  int Runs = 1;
  int Difficulty = 0;
  int Level = 0;
  int Jobs = 1;
  BotOptions Play;
};

// Writes an account that has seen the opening and has that difficulty and that level.
void PrepareAccount(int difficulty, int level);

// Plays whole runs, run i with the seed plus i, and prints the totals. False if one failed or got stuck.
bool RunBotMode(const DriverOptions& driverOptions, const BotModeOptions& options);

}  // namespace lanternfall
