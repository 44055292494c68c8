/*
 * Works out where the assets and the saves are from the folders that SDL reports.
 */
#include "platform/sdl/paths.h"

#include <filesystem>

#include "platform/sdl/surface.h"

namespace lanternfall {
namespace {

// Takes ownership of a string allocated by SDL: it is copied into the result and then freed. Null
// becomes an exception.
std::string TakePath(char* path, std::string_view failure) {
  if (!path) ThrowSdlError(failure);
  return std::unique_ptr<char, decltype(&SDL_free)>(path, &SDL_free).get();
}

}  // namespace

std::string AssetDirectory() {
  const std::string programFolder = TakePath(SDL_GetBasePath(), "Cannot find the program's folder");
  // The index file tells a build tree from an installed copy, where /usr/bin/ leads to
  // /usr/bin/../share/lanternfall. SDL ends the folder with a separator, so names are simply
  // appended.
  const bool isInBuildTree = std::filesystem::exists(programFolder + "assets/Art/index.txt");
  return programFolder + (isInBuildTree ? "assets" : "../share/lanternfall");
}

std::string PreferredDataDirectory() {
  return TakePath(SDL_GetPrefPath("", "Lanternfall"), "Cannot make a folder for the saves");
}

}  // namespace lanternfall
