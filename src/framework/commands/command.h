#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace lanternfall {

// Whoever has a queue of commands.
class ICommandOwner {
 public:
  virtual ~ICommandOwner() = default;
  virtual int GetSerialId() const = 0;
};

// One step for the command queue, which keeps it alive until its task has ended.
class ICommand : public Object {
 public:
  // Ends as stopped, or simply returns, once the token is cancelled.
  virtual Task<> ExecuteAsync(CancellationToken cancellationToken) = 0;
  virtual ICommandOwner& GetOwner() const = 0;
};

}  // namespace lanternfall
