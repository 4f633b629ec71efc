/*
 * Switches the lobby badge between its locked and open states.
 */
#include "events/card_collection/collections_lobby_badge.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/card_collection/collection_unlock_text.h"

REGISTER_CLASS(CollectionsLobbyBadge, Component);

void CollectionsLobbyBadge::SetUp(const CollectionsLobbyBadgeData& data) {
  lockedObj->SetActive(!data.Unlocked);
  // A locked badge hides its dot even when there is news.
  notification->SetActive(data.Unlocked && data.Notification);
  SetUnlockText(!data.Unlocked, data.UnlockedLevel);
}

void CollectionsLobbyBadge::SetUnlockText(bool isLocked, int unlockLevel) {
  // An open badge keeps its old text, which the lock no longer shows.
  if (isLocked) unlocksText->SetText(CollectionUnlockText(unlockLevel));
}
