#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace lanternfall {

// Runs `work(0)` to `work(count - 1)`, each in a process of its own and `jobs` at a time, since a process
// holds one game. The result of one that crashes is null.
std::vector<nlohmann::json> RunInProcesses(int count, int jobs, const std::function<nlohmann::json(int)>& work);

}  // namespace lanternfall
