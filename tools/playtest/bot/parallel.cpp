/*
 * Forks a child per index and passes results back through files named by that index, so they come
 * out in order whichever child ends first.
 */
#include "playtest/bot/parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/disk_files.h"
#include "platform/temporary_folder.h"

namespace lanternfall {

std::vector<nlohmann::json> RunInProcesses(int count, int jobs, const std::function<nlohmann::json(int)>& work) {
  const TemporaryFolder folder;
  DiskFiles mailbox(folder.Path());
  for (int index = 0; index < count; ++index) {
    // With 4 jobs, children 0 to 3 start at once and child 4 waits until any one has ended.
    if (index >= jobs) wait(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    // _exit keeps the child from carrying on with the parent's loop and from running cleanup that
    // belongs to the parent.
    if (child == 0) _exit(Guarded([&] { mailbox.WriteAtomically(std::to_string(index), work(index).dump()); }) ? 0 : 1);
  }
  while (wait(nullptr) > 0) continue;

  std::vector<nlohmann::json> results;
  for (int index = 0; index < count; ++index) {
    const std::string file = std::to_string(index);
    results.push_back(mailbox.Exists(file) ? nlohmann::json::parse(mailbox.Read(file)) : nlohmann::json());
  }
  return results;
}

}  // namespace lanternfall
