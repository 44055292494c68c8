#pragma once

#include "data/tables/endless_rows.h"
#include "engine/resources/sprite.h"

namespace lanternfall {

// A picture of what the suffering touches.
const Sprite* GetSufferingEmblem(const TB_Suffering& suffering);
// A gift shows what it gives. A lasting benefit undoes its suffering, and so keeps that picture.
const Sprite* GetPurificationEmblem(const TB_Suffering& suffering, const TB_PurifySuffering& purification);

}  // namespace lanternfall
