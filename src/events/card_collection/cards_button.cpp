#include "events/card_collection/cards_button.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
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
}

void CardsButton::SetNotification() { notification->SetActive(false); }
