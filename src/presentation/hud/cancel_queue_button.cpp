#include "presentation/hud/cancel_queue_button.h"

#include "engine/core/not_built.h"

void CancelQueueButton::OnClick() { NOT_BUILT(); }

void CancelQueueButton::OnStart() { NOT_BUILT(); }
