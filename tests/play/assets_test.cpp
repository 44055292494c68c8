/*
 * Checks the shipped assets against the code that uses them, so that a wrong name or size fails
 * here and not in play. Templates are built one by one and their buttons and sounds looked up;
 * sound names are also gathered from the source text, and pictures are decoded and measured.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "play/play_test.h"
#include "screens/common/ui_button_click_sound.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {
namespace {

using testing::IsEmpty;

// Every template that can stand alone. A shared piece is checked where it is used.
std::vector<std::string> WholeTemplates() {
  std::vector<std::string> paths = Templates::ListWhole("Scenes");
  std::ranges::copy(Templates::ListWhole("Prefabs"), std::back_inserter(paths));
  return paths;
}

bool SoundLoads(const std::string& name) {
  // A name carries no folder, so a clip found in either one will do.
  return AudioDevice::Current().LoadClip("Audio/Sound/" + name) ||
         AudioDevice::Current().LoadClip("Audio/Music/" + name);
}

using Assets = PlayTest;

TEST_F(Assets, EveryTemplateBuildsWithItsFieldsButtonsAndSounds) {
  for (const std::string& path : WholeTemplates()) {
    SCOPED_TRACE(path);
    std::unique_ptr<Node> root;
    EXPECT_NO_THROW(root = Templates::Build(path));
    // A template that throws has already failed the check above. Going on to the next lets one run
    // report all the broken ones.
    if (!root) continue;
    for (UIBase* view : root->GetComponentsInChildren<UIBase>()) {
      const ButtonBindings buttons(*view);
      EXPECT_THAT(buttons.MissingButtons(), IsEmpty());
      EXPECT_THAT(buttons.UnhandledButtons(), IsEmpty());
    }
    for (const auto* click : root->GetComponentsInChildren<UIButtonClickSound>()) {
      EXPECT_TRUE(SoundLoads(click->SoundName())) << click->SoundName();
    }
  }
}

// A missing sound only warns, so nothing else would notice a mistyped name.
TEST_F(Assets, EverySoundThatTheCodeNamesLoads) {
  // The second group takes the sound's name. The backslash before the last quote matters: a
  // bracket followed directly by a quote would end the raw string.
  const std::regex call(R"((PlayOnceShotSound|ChangeMusicAsync|Rumble)\([^;"]*"([^"]+)\")");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LANTERNFALL_SOURCE_DIR)) {
    std::ifstream source(entry.path());
    std::smatch match;
    for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
      // The plain search keeps the slower regex off lines that have no bracket followed directly
      // by a quote. One match is taken from a line.
      if (line.find("(\"") != std::string::npos && std::regex_search(line, match, call)) names.insert(match[2]);
    }
  }
  // With no names found, the loop below would pass without testing anything, so two known ones
  // must be among them.
  EXPECT_THAT(names, testing::IsSupersetOf({"雷爆炸", "BattleBgm"})) << "The search no longer finds the calls";
  for (const std::string& name : names) EXPECT_TRUE(SoundLoads(name)) << name;
}

TEST_F(Assets, EveryPictureDecodesAtItsStatedSize) {
  for (const Sprite& sprite : Resources::Current().Sprites()) {
    const Bitmap picture = DecodePng(sprite);
    EXPECT_EQ(Vector2(picture.Width, picture.Height), sprite.Size) << sprite.Path;
  }
}

}  // namespace
}  // namespace lanternfall
