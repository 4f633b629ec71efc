/*
 * Shows a chest on offer and hands the purchase back to whoever opened the window. SetUp keeps the
 * shop's data and the callback, and fills the price, card count, picture and favoured rarities
 * from them. A tap on the buy button checks the balance, runs the callback with the kept data and
 * hides the window. SetUp therefore has to run before the player can buy.
 */
#include "events/card_collection/cards_chest_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CardsChestWindow, UIPopup);

void CardsChestWindow::OnCreated() {
  closeButton->onClick.Add(this, &CardsChestWindow::OnClose);
  buyButton->onClick.Add(this, &CardsChestWindow::OnClick);
}

Task<> CardsChestWindow::SetUp(ShopButtonData viewData_, std::function<void(ShopButtonData)> action) {
  // The parameter is moved from here, so the lines below read the member, which OnClick needs
  // later too.
  viewData = std::move(viewData_);
  priceText->SetText(PrettyString(viewData.PriceData.Currency.count, 1000));
  TargetAction = std::move(action);
  // The product's target is the chest's kind: it selects the card count, the picture and the
  // database row.
  const int kind = viewData.ProductId.target;
  // The count after a capital X, the same in every language.
  cardCountText->SetText("X " + PrettyString(G::cardCollectionService->GetChestItemCount(kind), 1000));
  SetChestIcon(kind);
  const auto& chests = G::dbService->db->collectionChestDBs;
  const auto chest = std::ranges::find(chests, static_cast<CollectionChestType>(kind), &CollectionChestDB::Chest);
  // A kind without a database row gives an empty list, which hides all the rarity pictures.
  SetChestInfoIcons(chest == chests.end() ? std::vector<CardRarity>{} : chest->HighChanceFor);
  co_return;
}

void CardsChestWindow::SetChestIcon(int chest) {
  icon->sprite = G::asset->GetSprite(Format("collections_box_{0}", chest));
}

// The holders are a fixed set: with four holders and two rarities, the first two are shown and the
// others hidden. Rarities beyond the last holder are not shown.
void CardsChestWindow::SetChestInfoIcons(const std::vector<CardRarity>& cards) {
  for (int i = 0; i < std::ssize(cardChanceHolders); ++i) {
    const bool shown = i < std::ssize(cards);
    cardChanceHolders[i]->Owner()->SetActive(shown);
    if (shown) {
      cardChanceHolders[i]->sprite =
          G::asset->GetSprite(Format("collections_info_card_{0}", static_cast<int>(cards[i])));
    }
  }
}

void CardsChestWindow::OnClick() {
  // A player who cannot pay gets the alert and keeps the window open, and the callback does not
  // run.
  if (!G::playerCurrencyService->CanWithdraw(viewData.PriceData.Currency)) {
    Detach(G::alertService->ShowGameAlert("Not enough gems", AlertType::Error, 3));
    return;
  }
  // Calling an empty std::function throws, hence the test.
  if (TargetAction) TargetAction(viewData);
  OnClose();
}

void CardsChestWindow::OnClose() { Detach(Hide()); }
