#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/resources/sprite.h"

namespace lanternfall {

// The read-only files that ship with the game, by resource path such as "Tables/tbitem.json".
class Resources : public Service<Resources> {
 public:
  // A file in an earlier folder hides the same path in the later ones.
  explicit Resources(std::vector<std::string> roots);

  // Where the file is on disk, if there is one.
  std::optional<std::string> Locate(std::string_view path) const;
  // Throws if the file is missing or cannot be read.
  std::string Read(std::string_view path) const;
  // The paths of all files under a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  const std::vector<Sprite>& Sprites() const { return _sprites; }
  // Those under a folder such as "Art/UI/Items".
  std::vector<const Sprite*> SpritesIn(std::string_view folder) const;
  // Names are unique across the folders. Null if there is no such sprite.
  const Sprite* FindSprite(std::string_view name) const;

 private:
  void LoadSpriteIndex();

  std::vector<std::string> _roots;
  std::vector<Sprite> _sprites;
  std::map<std::string, int, std::less<>> _spriteIndexByName;
};

}  // namespace lanternfall
