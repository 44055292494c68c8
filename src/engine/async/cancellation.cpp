/*
 * Runs callbacks on cancellation, and builds a cancellable delay from a timer and a completion
 * source, of which only the first result counts.
 */
#include "engine/async/cancellation.h"

#include "engine/async/wait.h"

namespace lanternfall {
namespace {

Task<> CompleteAfter(float seconds, CompletionSource<bool> result) {
  co_await WaitRealSeconds(seconds);
  result.TrySetResult(true);
}

}  // namespace

void CancellationToken::Register(const Action& callback) const {
  if (IsCancelled()) {
    callback();
  } else if (_state) {
    _state->OnCancelled.Add(callback);
  }
}

void CancellationSource::Cancel() {
  if (IsCancelled()) return;
  _token._state->IsCancelled = true;
  // The callbacks are taken out before they run. One that is registered meanwhile runs at once,
  // because the flag is already set.
  std::exchange(_token._state->OnCancelled, {})();
}

Task<bool> RealDelay(float seconds, const CancellationToken& token) {
  const CompletionSource<bool> result;
  token.Register([result, timer = CompleteAfter(seconds, result)] {
    timer.Stop();
    result.TrySetResult(false);
  });
  return result.GetTask();
}

}  // namespace lanternfall
