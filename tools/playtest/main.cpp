#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/window_size.h"
#include "playtest/drive.h"
#include "playtest/driver.h"
#include "playtest/gallery/gallery.h"

using namespace lanternfall;

int main(int argc, char** argv) try {
  DriverOptions options;
  std::string size = "1080x1920";
  CLI::App program("Plays Lanternfall without a display, on a simulated clock.", "lanternfall-playtest");
  program.require_subcommand(1)->fallthrough();
  program.add_option("--data-dir", options.DataDirectory, "Holds the saves (default: a fresh temporary folder)");
  program.add_option("--overlay", options.Overlay, "Its files replace the assets of the same resource path")
      ->check(CLI::ExistingDirectory);
  program.add_option("--seed", options.Seed, "Fixes every unseeded generator")->capture_default_str();
  program.add_option("--size", size, "The screen's size in pixels")->capture_default_str();
  program.add_subcommand("drive", "Reads one command a line and answers each with the state");

  std::string galleryDirectory;
  std::string only;
  CLI::App* gallery = program.add_subcommand("gallery", "Writes a picture of every panel and window");
  gallery->add_option("DIR", galleryDirectory)->required();
  gallery->add_option("--only", only, "Only the pictures whose names begin with this");

  CLI11_PARSE(program, argc, argv);
  options.Size = ParseWindowSize(size);

  if (*gallery) return WriteGallery(options, galleryDirectory, only) ? EXIT_SUCCESS : EXIT_FAILURE;
  Driver driver(options);
  Drive(driver, std::cin, std::cout);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "lanternfall-playtest: {}\n", failure.what());
  return EXIT_FAILURE;
}
