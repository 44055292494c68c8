/*
 * Reads the command line, makes the window and then the game, checks the templates and runs frames
 * until the host reports the end. The game is declared after the host, so it is destroyed first.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/game.h"
#include "platform/heap.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/window_host.h"
#include "platform/version.h"
#include "platform/window_size.h"

using namespace lanternfall;

// The try block covers the whole body, so the game and the host are already destroyed when the
// handler prints the failure.
int main(int argc, char** argv) try {
  ShareOneHeap();
  std::optional<std::string> dataDirectory;
  std::optional<std::string> size;
  CLI::App program("Lanternfall: cross a drawn world of hidden mines by the light of a firefly.", "lanternfall");
  program.add_option("--data-dir", dataDirectory, "Where the saves and settings are kept")->type_name("DIR");
  program.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
  program.set_version_flag("--version", fmt::format("Lanternfall {}", Version));
  // Returns from here for --help, --version or a bad option, before a window exists.
  CLI11_PARSE(program, argc, argv);

  const auto windowSize = size ? std::optional(ParseWindowSize(*size)) : std::nullopt;
  WindowHost host(dataDirectory ? *dataDirectory : PreferredDataDirectory(), windowSize);
  Game game;
  game.CheckTemplates();
  while (host.RunFrame()) continue;
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "lanternfall: {}\n", failure.what());
  return EXIT_FAILURE;
}
