#include "events/spa_pass/spa_pass_handler.h"

#include "engine/core/not_built.h"

Task<bool> SpaPassHandler::PopupFlow(CancellationToken token) {
  NOT_BUILT();
  co_return true;
}

Task<bool> SpaPassHandler::ClaimFlow(CancellationToken token) { co_return false; }
