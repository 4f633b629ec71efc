// Numbers the stations that wait for an assistant.
#pragma once

#include "engine/core/task.h"

class AssistantQueueUIManager {
 public:
  std::vector<Ref<class Assistant>> GetCancelableQueueAssistants() const {
    NOT_BUILT();
    return {};
  }
  void ClearQueueObjectsForAssistant(Ref<Assistant> assistant, bool forceStop) { NOT_BUILT(); }
};
