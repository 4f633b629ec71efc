#include "simulation/level_events/event_controller.h"

Task<> SteppedEventController::Run(CancellationToken token) {
  if (token.IsCancelled()) co_return;
  StartAction();
  started_ = true;
  while (!disposed_ && !token.IsCancelled() && !UpdateAction()) co_await NextFrame();
  Dispose();
}

void SteppedEventController::Dispose() {
  if (!std::exchange(disposed_, true) && started_) EndAction();
}
