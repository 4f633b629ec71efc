// The openers of the card collections' chest windows.
#include "app/g.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/cards_chest_window.h"
#include "events/card_collection/cards_claim_window.h"
#include "events/card_collection/collection_completed_window.h"
#include "ui/hub/ui_root.h"

// Unlike the two openers below, this one awaits Show too, so a caller that awaits the task resumes
// only when Show has ended. SetUp is awaited first, as the window may need time before it can be
// shown.
Task<> UIRoot::OpenCardChestsPopup(ShopButtonData data, std::function<void(ShopButtonData)> action) {
  const auto window = CardsChestWindow.GetWindow();
  co_await window->SetUp(std::move(data), std::move(action));
  co_await window->Show();
}

void UIRoot::OpenCardsClaimPopup(CollectionChestType type, const std::vector<CardDB>& cards) {
  // Raised before the window is even fetched, and not lowered here: it still stands when this
  // returns.
  G::cardCollectionService->ChestClaimInProgress = true;
  const auto window = CardsClaimWindow.GetWindow();
  std::vector<CardViewData> views;
  G::cardCollectionService->GetCardViews(views, cards, true);
  window->SetUp(type, std::move(views));
  Detach(window->Show());
}

void UIRoot::OpenCollectionClaimPopup(const std::string& collectionKey,
                                      const std::vector<CurrencyDisplayData>& currencies) {
  const auto window = CollectionClaimUi.GetWindow();
  window->SetUp(collectionKey, currencies);
  // Returns without waiting for Show.
  Detach(window->Show());
}
