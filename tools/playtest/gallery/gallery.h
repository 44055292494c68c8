#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

namespace lanternfall {

// One picture of the gallery. Its name is a class's, with "-something" after it for a variant.
struct GalleryScene {
  std::string Name;
  // Brings a freshly launched game to the moment of the picture.
  void (*Stage)(Driver& driver);
};

using GalleryScenes = std::vector<GalleryScene>;

// One source file each.
GalleryScenes BoardScenes();
GalleryScenes DeveloperScenes();
GalleryScenes EndlessScenes();
GalleryScenes AccountScenes();
GalleryScenes MenuScenes();
GalleryScenes StoryScenes();
GalleryScenes NodeScenes();
GalleryScenes HudScenes();

GalleryScenes AllGalleryScenes();

// Writes the pictures whose names begin with `only` and prints their paths. False if an error was logged.
bool WriteGallery(DriverOptions options, const std::string& directory, const std::string& only);

}  // namespace lanternfall
