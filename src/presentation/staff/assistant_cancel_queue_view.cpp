#include "presentation/staff/assistant_cancel_queue_view.h"

#include "engine/core/not_built.h"

void AssistantCancelQueueView::Show() { NOT_BUILT(); }

void AssistantCancelQueueView::OnCreated() { NOT_BUILT(); }
