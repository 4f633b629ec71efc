/*
 * Keeps the collection id from SetUp until the button is pressed, then passes it to the card
 * collection handler and closes.
 */
#include "events/card_collection/wild_card_info_window.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_handler.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WildCardInfoWindow, UIPopup);

void WildCardInfoWindow::OnCreated() {
  useButton->onClick.Add(this, &WildCardInfoWindow::OnUseClicked);
  closeButton->onClick.Add(this, &WildCardInfoWindow::OnClose);
}

Task<> WildCardInfoWindow::SetUp(int collectionId, int64_t wildCards) {
  currentCollectionId = collectionId;
  // Only the caption depends on the count: 0 gives "Shop", 3 gives "Use". A tap takes the same
  // path either way.
  buttonTitle->SetText(wildCards != 0 ? "Use" : "Shop");
  co_return;
}

void WildCardInfoWindow::OnUseClicked() {
  G::cardCollectionHandler->TryStartWildCardUsage(currentCollectionId);
  OnClose();
}

void WildCardInfoWindow::OnClose() { Detach(Hide()); }
