// A level's assistants and its script.
#pragma once

#include "engine/content/asset.h"

class AssistantInfo;
class LevelEvent;

class LevelData : public Asset {
 public:
  std::vector<Ref<AssistantInfo>> assistantInfos;
  // StartAsync plays none of levelActions once this is set and the level's lesson is recorded as
  // completed.
  bool skipActionsIfAlreadyCompleted = false;
  std::vector<Ref<LevelEvent>> levelActions;
  FIELDS(assistantInfos, skipActionsIfAlreadyCompleted, levelActions)
};
