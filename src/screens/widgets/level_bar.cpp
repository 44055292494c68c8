/*
 * Shows a level and a total of experience as text, a bar and a picture. `ProgressWithin` turns the
 * total into the part earned within the level, and text and bar both use it, so they agree. At the
 * highest level there is no next threshold: the bar is full and the text gives the whole total.
 */
#include "screens/widgets/level_bar.h"

#include <fmt/core.h>

#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "engine/templates/properties.h"

namespace lanternfall {
namespace {

struct LevelProgress {
  int Earned;
  int Span;
};

// The thresholds are totals from the very start. If level 3 begins at 300 and level 4 at 500, a
// total of 380 gives 80 of 200, a fill of 0.4.
LevelProgress ProgressWithin(int level, int totalExp) {
  const int start = level > 0 ? TBHelper::GetLevelNeedTotalExp(level) : 0;
  // A total below the level's start counts as 0 earned, and a span of at least 1 keeps the
  // division in `GetLevelFill` valid.
  return {std::max(totalExp, start) - start, std::max(TBHelper::GetLevelNeedTotalExp(level + 1) - start, 1)};
}

}  // namespace

float LevelBar::GetLevelFill(int level, int totalExp) {
  if (level >= TBHelper::GetMaxExperienceLevel()) return 1;
  const LevelProgress progress = ProgressWithin(level, totalExp);
  return Clamp01(static_cast<float>(progress.Earned) / static_cast<float>(progress.Span));
}

void LevelBar::RefreshLevelState(int level, int totalExp) {
  level = std::clamp(level, 0, TBHelper::GetMaxExperienceLevel());
  _currLevelText->SetText(fmt::format("Lv.{}", level));
  RefreshExpText(level, totalExp);
  RefreshNumImage(level);
  _bar->SetFillAmount(GetLevelFill(level, totalExp));
}

void LevelBar::RefreshExpText(int level, int totalExp) {
  constexpr std::string_view Format = "Exp:<b><color=yellow>{}</color></b>/{}";
  if (level >= TBHelper::GetMaxExperienceLevel()) {
    _currExpText->SetText(fmt::format(Format, totalExp, "MAX"));
  } else {
    const LevelProgress progress = ProgressWithin(level, totalExp);
    _currExpText->SetText(fmt::format(Format, progress.Earned, progress.Span));
  }
}

void LevelBar::RefreshNumImage(int level) {
  if (_numImages.empty()) return;
  // Picks the picture of the next level, held to the highest level and to the last picture: with
  // five pictures, level 2 takes index 3 and level 7 takes index 4.
  _numImg->SetSprite(_numImages[std::min({level + 1, TBHelper::GetMaxExperienceLevel(), CountOf(_numImages) - 1})]);
}

void LevelBar::Describe(Properties& properties) {
  properties.Field("currLevelText", _currLevelText);
  properties.Field("currExpText", _currExpText);
  properties.Field("bar", _bar);
  properties.Field("numImg", _numImg);
  // Each record adds one picture, so the order of the records gives the index used in
  // `RefreshNumImage`.
  properties.Records("NumImage", [this](Properties& image) { image.Value("sprite", _numImages.emplace_back()); });
}

}  // namespace lanternfall
