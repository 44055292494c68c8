#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/core/signal.h"

namespace lanternfall {

// Tells work that was handed out that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const { return _state && _state->IsCancelled; }
  // Calls back on cancellation; at once if that has happened already.
  void Register(const Action& callback) const;

  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;

  struct State {
    bool IsCancelled = false;
    Signal<> OnCancelled;
  };

  std::shared_ptr<State> _state;
};

// Hands out tokens and cancels them all at once.
class CancellationSource {
 public:
  CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel();

 private:
  CancellationToken _token;
};

// True after that much real time, or false as soon as the token is cancelled.
Task<bool> RealDelay(float seconds, const CancellationToken& token);

}  // namespace lanternfall
