#include "simulation/level_events/event_controller.h"

Task<> SteppedEventController::RunEvent(CancellationToken cancellationToken) {
  if (cancellationToken.IsCancelled()) co_return;
  StartAction();
  started = true;
  while (!disposed && !cancellationToken.IsCancelled() && !UpdateAction()) co_await NextFrame();
  Dispose();
}

// Also ends a run whose loop is still going, which then ends without another EndAction.
void SteppedEventController::Dispose() {
  if (!std::exchange(disposed, true) && started) EndAction();
}
