#pragma once

#include <utility>

#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

// Closes the doors, runs the step out of sight, and opens them again. The step outlives the screen that
// asked for it, so it captures values only.
inline void BehindDoors(Action onCovered) { ViewDeck::ShowTransition({.OnCovered = std::move(onCovered)}); }

// From one panel to another, with an optional step just before the swap.
template <class From, class To>
void ChangeScreen(Action beforeSwap = {}) {
  BehindDoors([beforeSwap] {
    beforeSwap();
    ViewDeck::Hide<From>();
    ViewDeck::Show<To>();
  });
}

}  // namespace lanternfall
