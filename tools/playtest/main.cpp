/*
 * Turns the command line into one set of driver options plus the settings of a single mode, runs
 * that mode and maps its boolean result to the exit status. CLI11 keeps references to the local
 * variables and fills them during the parse, so defaults are set before it and the values are read
 * only after it. Outside address sanitizer builds, the global allocation operators are replaced as
 * well, to count allocations.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/window_size.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/probes.h"
#include "playtest/bot/bot_mode.h"
#include "playtest/bot/monkey.h"
#include "playtest/drive.h"
#include "playtest/driver.h"
#include "playtest/gallery/gallery.h"

using namespace lanternfall;

#ifndef __SANITIZE_ADDRESS__  // Which has its own.
// These are here, and not with the benchmark, so that no test links them. Inlined, they would look mismatched.
[[gnu::noinline]] void* operator new(size_t size) {
  // Counts before the attempt, so a failed allocation is included. The standard array and nothrow
  // forms forward to this operator and are counted through it; the over-aligned forms are not.
  ++AllocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Memory from malloc must go back through free, so both forms of delete are replaced along with
// new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
#endif

int main(int argc, char** argv) try {
  DriverOptions options;
  std::string size = "1080x1920";
  CLI::App program("Plays Lanternfall without a display, on a simulated clock.", "lanternfall-playtest");
  // Must come before the subcommands are added, since they inherit the fallthrough setting when
  // created. It lets a shared option follow the mode, as in "bot --seed 5".
  program.require_subcommand(1)->fallthrough();
  program.add_option("--data-dir", options.DataDirectory, "Holds the saves (default: a fresh temporary folder)");
  program.add_option("--overlay", options.Overlay, "Its files replace the assets of the same resource path")
      ->check(CLI::ExistingDirectory);
  program.add_option("--seed", options.Seed, "Fixes every unseeded generator")->capture_default_str();
  program.add_option("--size", size, "The screen's size in pixels")->capture_default_str();
  program.add_subcommand("drive", "Reads one command a line and answers each with the state");

  std::string galleryDirectory;
  // Shared by gallery and bench, which cannot clash because exactly one subcommand is accepted.
  std::string only;
  CLI::App* gallery = program.add_subcommand("gallery", "Writes a picture of every panel and window");
  gallery->add_option("DIR", galleryDirectory)->required();
  gallery->add_option("--only", only, "Only the pictures whose names begin with this");

  BotModeOptions botOptions;
  CLI::App* bot = program.add_subcommand("bot", "Plays whole runs from what a player can see");
  bot->add_option("--runs", botOptions.Runs)->check(CLI::PositiveNumber);
  bot->add_option("--difficulty", botOptions.Difficulty)->check(CLI::Range(0, 8));
  bot->add_option("--level", botOptions.Level, "The account's level")->check(CLI::NonNegativeNumber);
  bot->add_flag("--endless", botOptions.Play.IsEndless);
  bot->add_option("--slips", botOptions.Play.Slips, "The chance that a move is careless")->check(CLI::Range(0.0, 1.0));
  bot->add_option("--jobs", botOptions.Jobs)->check(CLI::PositiveNumber);

  int steps = 1000;
  int monkeyJobs = 1;
  CLI::App* monkey = program.add_subcommand("monkey", "Plays on, mixed with careless touches and restarts");
  monkey->add_option("--steps", steps)->check(CLI::PositiveNumber);
  monkey->add_option("--jobs", monkeyJobs)->check(CLI::PositiveNumber);

  CLI::App* bench = program.add_subcommand("bench", "Measures the scenes of docs/performance.md");
  bench->add_option("--only", only, "Only the scenes or sections whose names begin with this");

  // Returns from main by itself on a help request or a bad argument, so nothing below runs with
  // half-filled options.
  CLI11_PARSE(program, argc, argv);
  options.Size = ParseWindowSize(size);

  if (*bench) return RunBench(options, only) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*bot) return RunBotMode(options, botOptions) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*monkey) return RunMonkeyMode(options, steps, monkeyJobs) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*gallery) return WriteGallery(options, galleryDirectory, only) ? EXIT_SUCCESS : EXIT_FAILURE;
  // One subcommand is required and the other four have returned, so only drive is left.
  Driver driver(options);
  Drive(driver, std::cin, std::cout);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  // Goes to stderr because stdout carries the answers of the drive mode. The locals of main are
  // already destroyed here.
  fmt::print(stderr, "lanternfall-playtest: {}\n", failure.what());
  return EXIT_FAILURE;
}
