// The lock, the unlock level and the news dot of the lobby's way to the card collections.
#pragma once

#include "engine/scene/component.h"
#include "events/card_collection/card_collection_handler.h"

class Text;

class CollectionsLobbyBadge : public Component {
 public:
  void SetUp(const CollectionsLobbyBadgeData& data);
  void SetUnlockText(bool isLocked, int unlockLevel);

 private:
  Ref<SceneObject> lockedObj;
  Ref<Text> unlocksText;
  Ref<SceneObject> notification;
  OptionalRef<SceneObject> textSet;
  FIELDS(lockedObj, unlocksText, notification, textSet)
};
