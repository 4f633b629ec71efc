#include "events/card_collection/cards_button.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/card_collection/collection_unlock_text.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CardsButton, Component);

void CardsButton::OnStart() {
  SetUnlocked();
  notification->SetActive(false);
}

// The player's levels are counted across every spa: the last won level's number within its own spa would lock the
// button again through the first levels of each new spa.
void CardsButton::SetUnlocked() {
  const int levelsWon = G::sagaMapService->GetMaxTotalUnlockedLevel() - 1;
  const bool open = levelsWon >= UnlockLevel;
  unlockText->SetActive(!open);
  openButton->interactable = open;
  // The collections' badge writes the lock's level only while no collection is open to the player, and one opens
  // with the level that the button waits to see won: at that level the lock would show an empty pill. What the button
  // wrote itself it writes again, so that it follows a change of language.
  const auto text = unlockText->GetComponentInChildren<Text>(true);
  if (!text || open || !(text->GetText().empty() || text->GetText() == lockWritten)) return;
  lockWritten = CollectionUnlockText(UnlockLevel);
  text->SetText(lockWritten);
}

void CardsButton::SetNotification() { notification->SetActive(false); }
