/*
 * Reads the card tables, the service and the player's currencies, packs the result into view
 * records, and passes those to windows or sends them out as signals. The list of all badges and
 * the refresh of one badge go through the same builder, so both show the same figures. Collection
 * ids are used as positions in cardCollectionDBs and are checked against its size before use.
 * Window tasks are mostly detached, so callers go on without waiting for them. Spending a wild
 * card starts with a look at the balance and the missing cards, and the withdrawal itself comes
 * later, in TryUseWildCard.
 */
#include "events/card_collection/card_collection_handler.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_collection_window.h"
#include "events/card_collection/single_card_collection_window.h"
#include "events/card_collection/update_type.h"
#include "events/card_collection/wild_card_info_window.h"
#include "events/reward_icon_style.h"
#include "meta/saga/saga_map_service.h"
#include "ui/hub/ui_root.h"

namespace {

CardCollectionService& Service() { return *G::cardCollectionService; }

}  // namespace

// A collection whose badge can't be built, for instance because its reward converts to no
// displays, is left out of the list.
std::vector<CollectionBadgeData> CardCollectionHandler::GetCardCollectionWindowData() const {
  std::vector<CollectionBadgeData> badges;
  for (const CardCollectionDB& collection : G::dbService->db->cardCollectionDBs) {
    CollectionBadgeData badge;
    if (GetCardCollectionBadgeView(collection.id, badge)) badges.push_back(std::move(badge));
  }
  return badges;
}

// Returns false with an empty record when the id lies outside the table or the reward has nothing
// to display. The record is cleared first, so a caller that reuses one can't be left with the
// previous collection's figures.
bool CardCollectionHandler::GetCardCollectionBadgeView(int id, CollectionBadgeData& badgeView) const {
  badgeView = {};
  const auto& collections = G::dbService->db->cardCollectionDBs;
  if (id < 0 || id >= std::ssize(collections)) return false;
  const CardCollectionDB& collection = collections[id];
  auto rewards = ConvertContainerToDisplays(
      // Amounts large enough to read on the smallest screen, four of them beside the picture.
      collection.reward, RewardIconStyle(CurrencyDisplayShape::Badge, Vec2(80, 90), 34, Vec2(86, 44)));
  if (rewards.empty()) return false;
  int progress = 0, max = 0;
  bool notification = false;
  Service().GetCollectionProgress(id, progress, max, notification);
  // Reaching the unlock level is enough: with unlockLevel 20, level 19 gives Locked and level 20
  // does not.
  badgeView = {.Id = id,
               .CollectionKey = collection.key,
               .Progress = progress,
               .MaxProgress = max,
               .UnlockLevel = collection.unlockLevel,
               .Locked = G::sagaMapService->GetMaxTotalUnlockedLevel() < collection.unlockLevel,
               .Notification = notification,
               .Rewards = std::move(rewards)};
  return true;
}

void CardCollectionHandler::SetCollectionBadge(int id) const {
  CollectionBadgeData badge;
  if (GetCardCollectionBadgeView(id, badge)) F::SetCollectionBadge(badge);
}

void CardCollectionHandler::SetCollectionsBadges() const { F::SetCollections(GetCardCollectionWindowData()); }

// A chest can bring cards of several collections at once, so ChestClaim rebuilds every badge and
// ignores the target. The other updates concern one collection, whose id is the target.
void CardCollectionHandler::OnCollectionUpdated(UpdateType update, int target) {
  switch (update) {
    case UpdateType::ChestClaim: return SetCollectionsBadges();
    case UpdateType::CardViewed:
    case UpdateType::CollectionClaim: return SetCollectionBadge(target);
    // A claim announces itself, and that refreshes the badge.
    case UpdateType::WildCardUse:
      if (!Service().TryClaimCollection()) SetCollectionBadge(target);
      return;
  }
}

void CardCollectionHandler::OpenCards() {
  int lowest = 0;
  // The call needs somewhere to put the lowest unlock level, but here the answer alone matters:
  // with no collection unlocked, nothing opens.
  if (!Service().IsCollectionsUnlocked(lowest)) return;
  const auto window = G::uiRoot->CardCollectionWindow.GetWindow();
  Detach(window->SetUp(GetCardCollectionWindowData()));
  Detach(window->Show());
}

bool CardCollectionHandler::CanOpenCollection(int collectionId) const {
  return Service().IsCollectionUnlocked(collectionId);
}

// The lock is not tested here; CardCollectionWindow::Click asks CanOpenCollection before it calls
// this.
void CardCollectionHandler::OpenSingleCollectionWindow(int collectionId) {
  const auto window = G::uiRoot->SingleCollectionWindow.GetWindow();
  Detach(SetSingleCollectionWindow(window, collectionId));
  Detach(window->Show());
}

Task<> CardCollectionHandler::SetSingleCollectionWindow(int collectionId) {
  co_await SetSingleCollectionWindow(G::uiRoot->SingleCollectionWindow.GetWindow(), collectionId);
}

// The window is taken by value so that the coroutine frame holds its own Ref across the co_await
// below.
Task<> CardCollectionHandler::SetSingleCollectionWindow(Ref<SingleCardCollectionWindow> window, int collectionId) {
  const auto& collections = G::dbService->db->cardCollectionDBs;
  if (collectionId < 0 || collectionId >= std::ssize(collections)) co_return;
  const CardCollectionDB collection = collections[collectionId];
  std::vector<CardDB> cards;
  Service().GetCollectionCards(collectionId, cards);
  std::vector<CardViewData> views;
  // Passing false makes Amount the number of copies held, which the completeness test below relies
  // on; with true each view would carry 1 and any set would look complete.
  Service().GetCardViews(views, cards, false);
  const bool completed = std::ranges::all_of(views, [](const CardViewData& view) { return view.Amount >= 1; });
  // Four rewards fill the reward card two by two, large enough to be worth the collection.
  auto reward = ConvertContainerToDisplays(
      collection.reward, RewardIconStyle(CurrencyDisplayShape::Overlay, Vec2(170), 48, Vec2(190, 64)));
  // Leaving here also skips the clearing at the end, so cards that were not shown keep their new
  // mark.
  if (reward.empty()) co_return;
  co_await window->SetCollectionWindow({.CollectionId = collectionId,
                                        .CollectionViewData = {.Cards = std::move(views),
                                                               .Completed = completed,
                                                               .CollectionKey = collection.key,
                                                               .CollectionReward = std::move(reward)}});
  // The new cards count as seen once the window shows them.
  Service().TryClearNewCards(collectionId);
}

void CardCollectionHandler::SendCard(int id) const { Log::Warning("Send Card id: {0}", id); }

void CardCollectionHandler::AskCard(int id) const { Log::Warning("Ask Card id: {0}", id); }

// NewCards is tested as a whole, so a new card from a collection that is still locked raises the
// notification too. UnlockedLevel is filled in even when Unlocked is false.
void CardCollectionHandler::GetLobbyBadge(CollectionsLobbyBadgeData& data) const {
  int lowest = 0;
  data.Unlocked = Service().IsCollectionsUnlocked(lowest);
  data.UnlockedLevel = lowest;
  data.Notification = !G::userData->CardCollectionCache.NewCards.empty();
}

// --- Wild cards

Task<> CardCollectionHandler::OpenWildCardInfoPopup(int collectionId) {
  const auto popup = G::uiRoot->WildCardInfoUi.GetWindow();
  co_await popup->SetUp(collectionId, G::playerCurrencyService->GetCount(CurrencyType::WildCard));
  Detach(popup->Show());
}

// Without a wild card the player is sent to the shop. Otherwise the cards not yet held are
// offered, and if none is missing nothing opens. Nothing is spent here.
void CardCollectionHandler::TryStartWildCardUsage(int collectionId) {
  const int64_t wildCards = G::playerCurrencyService->GetCount(CurrencyType::WildCard);
  if (wildCards <= 0) {
    return F::OpenShop(ShopTab::GoldenCurrency, ShopSource::Gem, TrackingShopOpenSource::others, OpenShopReason::None,
                       {}, {}, false, 0, ShopType::Shop, false);
  }
  std::vector<CardDB> cards;
  Service().GetCollectionCards(collectionId, cards);
  WildCardUseViewData view{.WildCards = wildCards};
  for (int i = 0; i < std::ssize(cards); ++i) {
    // The key is the card's position in its collection, not its id: held counts of 2, 0, 1, 0 give
    // entries under 1 and 3.
    if (Service().OwnedCount(cards[i].cardId) == 0) view.MissingCards.emplace(i, cards[i]);
  }
  if (!view.MissingCards.empty()) OpenWildCardUseView(std::move(view));
}

void CardCollectionHandler::OpenWildCardUseView(WildCardUseViewData viewData) {
  G::uiRoot->SingleCollectionWindow.GetWindow()->OpenWildCardUse(std::move(viewData));
}

bool CardCollectionHandler::TryUseWildCard(const CardDB& card, CardViewData& viewData) {
  viewData = {};
  // The wild card is spent in the save that holds the card it became.
  const SaveBatch batch;
  // The withdrawal decides, whatever balance was read when the view opened. On failure no card is
  // claimed and viewData stays empty.
  if (!G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::WildCardUse(), {PlayerCurrency::WildCard(1)})) {
    return false;
  }
  // Not marked new: the player chose it.
  Service().ClaimCard(card, false);
  // Read after the claim, so Amount already includes this copy: a card that was missing shows 1.
  Service().GetCardView(card, viewData, false);
  return true;
}

// IfOpen is used instead of GetWindow so that a window that isn't open is simply left out.
void CardCollectionHandler::OnWildCardUsed(const CardDB& card, const CardViewData& viewData) {
  if (const auto window = G::uiRoot->SingleCollectionWindow.IfOpen()) window->OnWildCardUsed(card, viewData);
}
