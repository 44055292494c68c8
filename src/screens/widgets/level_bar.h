#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace lanternfall {

// The account's level, its experience towards the next, and a seal with that next level's number.
class LevelBar final : public Component {
 public:
  static float GetLevelFill(int level, int totalExp);

  void RefreshLevelState(int level, int totalExp);
  void RefreshExpText(int level, int totalExp);
  Image& Bar() const { return *_bar; }

  void Describe(Properties& properties) override;

 private:
  void RefreshNumImage(int level);

  Handle<Text> _currLevelText;
  Handle<Text> _currExpText;
  Handle<Image> _bar;
  Handle<Image> _numImg;
  std::vector<const Sprite*> _numImages;
};

}  // namespace lanternfall
