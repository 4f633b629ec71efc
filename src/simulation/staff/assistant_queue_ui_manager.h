// Keeps each assistant's numbered markers, and cancels the queues that they stand for.
#pragma once

#include <deque>

#include "engine/scene/scene_object.h"
#include "simulation/staff/assistant_info.h"

class Station;

struct StationQueueObject {
  Ref<SceneObject> QueueObject;
  Ref<::Station> Station;
};

class AssistantQueueUIManager {
 public:
  // In queue order. The list stays where it is, and the presentation adds to it and takes from it.
  std::vector<StationQueueObject>& GetQueueObjectsForAssistant(Ref<IAssistantInfo> info);
  void ClearQueueObjectsForAssistant(Ref<IAssistantInfo> info, bool forceStop);
  std::vector<Ref<IAssistantInfo>> GetCancelableQueueAssistants() const;
  std::vector<Ref<IAssistantInfo>> GetAssistants() const;
  bool HasStationQueueObject(Ref<Station> station) const;

 private:
  struct Markers {
    Ref<IAssistantInfo> info;
    std::vector<StationQueueObject> queue;
  };

  std::deque<Markers> stationQueueGoDict;
};
