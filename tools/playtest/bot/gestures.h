#pragma once

#include "engine/scene/node.h"
#include "playtest/driver.h"

// What a hand does besides tapping. Places are pixels.
namespace lanternfall {

void Hold(Driver& driver, Vector2 pixel, float seconds);
// Slows to a stop before it lifts, so nothing glides on.
void Drag(Driver& driver, Vector2 from, Vector2 to);
// Two fingers side by side, each that far from the centre.
void Pinch(Driver& driver, Vector2 center, float fromRadius, float toRadius);

// Taps the first reachable button in a widget. False if there is none.
bool PressInside(Driver& driver, NodeRef widget);
// Taps a consumable on the HUD. True if one was spent.
bool UseItem(Driver& driver, int itemId);

// The active widgets of one class on the canvas, in tree order.
template <class Widget>
std::vector<Widget*> ActiveWidgets() {
  std::vector<Widget*> widgets = Scene::Canvas().GetComponentsInChildren<Widget>();
  std::erase_if(widgets, [](const Widget* widget) { return !widget->IsActiveInScene(); });
  return widgets;
}

}  // namespace lanternfall
