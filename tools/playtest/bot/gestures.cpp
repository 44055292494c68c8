/*
 * Builds longer gestures out of single finger events, with frames run in between so that the game
 * sees the movement. The widget helpers tap through the same driver and judge success by what can
 * be reached or by what the run's state says afterwards.
 */
#include "playtest/bot/gestures.h"

#include "engine/core/lists.h"
#include "playtest/screen_state.h"
#include "run/level_manager.h"
#include "windows/player_info/item_operate_com.h"

namespace lanternfall {
namespace {

constexpr int GestureFrames = 6;

}  // namespace

void Hold(Driver& driver, Vector2 pixel, float seconds) {
  driver.Down(0, pixel);
  driver.Wait(seconds);
  driver.Up(0);
  driver.RunFrame();
}

void Drag(Driver& driver, Vector2 from, Vector2 to) {
  driver.Down(0, from);
  // Runs one frame past the end: frame 6 reaches the target and frame 7, clamped to 1, stays
  // there, so the finger is at rest when it lifts.
  for (int frame = 1; frame <= GestureFrames + 1; ++frame) {
    driver.Move(0, Lerp(from, to, Clamp01(static_cast<float>(frame) / GestureFrames)));
    driver.RunFrame();
  }
  driver.Up(0);
  driver.Wait(0.05f);
}

void Pinch(Driver& driver, Vector2 center, float fromRadius, float toRadius) {
  driver.Down(0, center - Vector2(fromRadius, 0));
  driver.Down(1, center + Vector2(fromRadius, 0));
  // Frame 0 repeats the starting radius. Both fingers move by the same offset in opposite
  // directions, which keeps the centre fixed.
  for (int frame = 0; frame <= GestureFrames; ++frame) {
    const Vector2 offset(Lerp(fromRadius, toRadius, static_cast<float>(frame) / GestureFrames), 0);
    driver.Move(0, center - offset);
    driver.Move(1, center + offset);
    driver.RunFrame();
  }
  driver.Up(0);
  driver.Up(1);
  driver.Wait(0.05f);
}

bool PressInside(Driver& driver, NodeRef widget) {
  const std::vector<ReachableButton> buttons = ReachableButtons(*widget);
  if (!buttons.empty()) driver.Tap(buttons.front().Pixel);
  return !buttons.empty();
}

bool UseItem(Driver& driver, int itemId) {
  const int held = LevelManager::Instance().GetItemCount(itemId);
  if (held == 0) return false;
  const auto widgets = ActiveWidgets<ItemOperateCom>();
  const auto* widget = FindIf(widgets, [&](ItemOperateCom* item) { return item->Data().ItemId == itemId; });
  // The order matters: the count is read again only after the press, and only a fall proves that
  // the tap spent something.
  return widget && PressInside(driver, *widget) && LevelManager::Instance().GetItemCount(itemId) < held;
}

}  // namespace lanternfall
