/*
 * Gathers the scenes of all groups and takes one picture of each in a newly launched game. A
 * logged error does not end the run: the picture is still saved, a command that repeats the scene
 * goes to standard error, and the result becomes false. The paths go to standard output as one
 * line of JSON.
 */
#include "playtest/gallery/gallery.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

namespace lanternfall {

GalleryScenes AllGalleryScenes() {
  GalleryScenes all;
  for (const GalleryScenes& scenes : {
           BoardScenes(),
           EndlessScenes(),
           AccountScenes(),
           MenuScenes(),
           StoryScenes(),
           DeveloperScenes(),
           NodeScenes(),
           HudScenes(),
       }) {
    all.insert(all.end(), scenes.begin(), scenes.end());
  }
  return all;
}

bool WriteGallery(DriverOptions options, const std::string& directory, const std::string& only) {
  options.LeastPrinted = LogKind::Error;
  std::filesystem::create_directories(directory);
  std::vector<std::string> files;
  bool isSound = true;
  for (const GalleryScene& scene : AllGalleryScenes()) {
    // "UIShop" also takes "UIShop-crowded", and an empty prefix takes every scene.
    if (!scene.Name.starts_with(only)) continue;
    Driver driver(options);
    Guarded([&] { scene.Stage(driver); });
    driver.SaveShot(files.emplace_back(fmt::format("{}/{}.png", directory, scene.Name)));
    if (driver.Errors().empty()) continue;
    isSound = false;
    std::cerr << fmt::format("Repeat with: lanternfall-playtest gallery {} --only {} --seed {}\n", directory,
                             scene.Name, options.Seed);
  }
  std::cout << nlohmann::json{{"files", files}} << '\n';
  return isSound;
}

}  // namespace lanternfall
