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

void CardsButton::SetUnlocked() {
  const bool open = G::sagaMapService->LastLevelCompleted.Level >= UnlockLevel;
  unlockText->SetActive(!open);
  openButton->interactable = open;
}

void CardsButton::SetNotification() { notification->SetActive(false); }
