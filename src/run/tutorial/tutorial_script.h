#pragma once

#include <memory>
#include <vector>

#include "run/tutorial/guidance_manager.h"

namespace lanternfall {

// The lesson from its first hint to the way out. It relies on `GuidanceManager::TutorialMineLayout`.
std::vector<std::shared_ptr<ICommand>> BuildTutorialScript(TutorialType tutorialType);

}  // namespace lanternfall
