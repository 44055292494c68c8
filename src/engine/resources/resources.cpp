/*
 * Finds and reads files under a list of root folders and keeps an index of the sprites. The index
 * is loaded once, on construction, and the sprite list is not changed afterwards, so pointers into
 * it hold as long as this object does. Sprite lookups use the index alone and do not touch the
 * disk.
 */
#include "engine/resources/resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace lanternfall {

// Throws if no root holds a readable `Art/index.txt`.
Resources::Resources(std::vector<std::string> roots) : _roots(std::move(roots)) { LoadSpriteIndex(); }

std::optional<std::string> Resources::Locate(std::string_view path) const {
  for (const std::string& root : _roots) {
    std::string file = fmt::format("{}/{}", root, path);
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as absent and the next root is
    // tried.
    if (std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::string Resources::Read(std::string_view path) const {
  const std::optional<std::string> file = Locate(path);
  if (!file) throw std::runtime_error(fmt::format("{}: no such resource", path));

  std::string bytes(std::filesystem::file_size(*file), '\0');
  std::ifstream stream(*file, std::ios::binary);
  // A file that could not be opened fails here too, as does one that yields fewer bytes than its
  // size promised.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error(fmt::format("{}: the resource cannot be read", path));
  }
  return bytes;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  // The set sorts the paths and lists once a file that several roots hold.
  std::set<std::string> paths;
  for (const std::filesystem::path root : _roots) {
    std::error_code missingFolder;
    // A root without the folder gives an empty iteration, not an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missingFolder)) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

std::vector<const Sprite*> Resources::SpritesIn(std::string_view folder) const {
  // The slash keeps "Art/UI/Items" from also matching a folder such as "Art/UI/ItemsOld".
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<const Sprite*> found;
  for (const Sprite& sprite : _sprites) {
    if (sprite.Path.starts_with(prefix)) found.push_back(&sprite);
  }
  return found;
}

const Sprite* Resources::FindSprite(std::string_view name) const {
  const auto found = _spriteIndexByName.find(name);
  return found == _spriteIndexByName.end() ? nullptr : &_sprites[found->second];
}

// cmake/IndexArt.cmake writes the index.
void Resources::LoadSpriteIndex() {
  std::istringstream index(Read("Art/index.txt"));
  Sprite sprite;
  Sprite::Borders& slice = sprite.Slice;
  while (index >> sprite.Path >> sprite.Size.x >> sprite.Size.y >> slice.Left >> slice.Top >> slice.Right >>
         slice.Bottom) {
    // Without a slash `rfind` gives `npos`, which plus 1 wraps to 0, so the whole path is the
    // name.
    sprite.Name = sprite.Path.substr(sprite.Path.rfind('/') + 1);
    sprite.Index = static_cast<int>(_sprites.size());
    if (!_spriteIndexByName.emplace(sprite.Name, sprite.Index).second) {
      throw std::runtime_error(fmt::format("{}: another picture has the same name", sprite.Path));
    }
    _sprites.push_back(sprite);
  }
  // The loop also stops at a word where a number belongs, and then the end has not been reached.
  if (!index.eof()) throw std::runtime_error(fmt::format("Art/index.txt: damaged at {}", sprite.Path));
}

}  // namespace lanternfall
