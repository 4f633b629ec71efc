// Where an assistant appears when play begins.
#pragma once

#include "engine/scene/component.h"

class Assistant;

class AssistantSpawnPoint : public Component {
 public:
  Ref<Assistant> assistantTemplate;
  OptionalRef<Assistant> Player;  // The one that it made.
  FIELDS(assistantTemplate, Player)

  void OnGameStarted();
};
