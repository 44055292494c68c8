#pragma once

namespace lanternfall {

struct Tables;

// A table can be well formed and still hold what the game cannot use: an id that no table has, a negative count or
// weight, an empty list that a draw picks from, or no row where the code asks for a fixed one. Only what the code
// relies on is checked here; the balance is free, and the content tests hold the rules of a good game.
//
// Throws TableFormatException naming the table, the row and the field of the first fault.
void CheckTableContent(const Tables& tables);

}  // namespace lanternfall
