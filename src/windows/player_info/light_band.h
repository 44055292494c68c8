#pragma once

#include "engine/text/text.h"

// How the HUD and the light window show a light value.
namespace lanternfall {

// From 0 (80 or more) to 3 (below 20).
int GetLightColorIndex(int light);
Color GetParsedLightColor(int light);

// "70/100", the value in `color`. That runs from white to black, so the rest of the text is set off against it.
void WriteLightValue(Text& text, int light, Color color);

}  // namespace lanternfall
