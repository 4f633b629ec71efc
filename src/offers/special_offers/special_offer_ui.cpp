/*
 * Shows a carousel of offers: the current one in the middle and, when more than one offer can have
 * a card, its neighbours at the sides. SetUp stores the list and builds the cards, and must come
 * before Show, which refuses to open without any. Scrolling, refreshed prices and updated offers
 * change the list or the current index and then run ShowAllOffers again, which fills each place
 * through ShowOffer. While loadingOffer is set, closing and scrolling are ignored.
 */
#include "offers/special_offers/special_offer_ui.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "framework/time_manager.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/special_offers/special_offer_item.h"
#include "services/tracking/tracking_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferUi, UIPopup);

namespace {

constexpr float kSideCardAlpha = 0.7f;

// Manager offers have windows of their own.
bool HasNoItem(OccasionType type) {
  return type == OccasionType::PremiumManager || type == OccasionType::PremiumManagerTLS;
}

}  // namespace

void SpecialOfferUi::OnCreated() {
  scrollLeft->onClick.Add(this, [this] { ScrollOffer(ScrollDirection::Left); });
  scrollRight->onClick.Add(this, [this] { ScrollOffer(ScrollDirection::Right); });
}

Task<> SpecialOfferUi::SetUp(std::vector<OfferViewData> offerList) {
  offerIndex = 0;
  offers = std::move(offerList);
  co_await ShowAllOffers();
}

Task<bool> SpecialOfferUi::Show() {
  // With no card in the container there is nothing to show, so the caller gets false and the base
  // window never opens.
  if (container->ChildCount() == 0) co_return false;
  const bool shown = co_await UIPopup::Show();
  if (shown) ready = true;
  co_return shown;
}

Task<bool> SpecialOfferUi::Hide() {
  const bool hidden = co_await UIPopup::Hide();
  if (hidden) ready = false;
  co_return hidden;
}

void SpecialOfferUi::OnClose() {
  if (loadingOffer) return;
  Detach(Hide());
  F::LobbyDequeue();
}

void SpecialOfferUi::OnIapInitialized() {
  // ready is set only between a successful Show and a successful Hide. A window that is not open
  // skips the price refresh.
  if (!ready) return;
  G::offerHandler->RefreshOfferViewDataPrices(offers);
  Detach(UpdateOffers());
}

void SpecialOfferUi::OnSpecialOfferUpdated() { Detach(UpdateOffers()); }

Task<> SpecialOfferUi::UpdateOffers() {
  const DateTime now = G::time->NowDateTime();
  // Walking from the back keeps the remaining indices valid while entries are erased. An offer
  // that expires exactly now is kept, since only earlier times are dropped.
  for (size_t i = offers.size(); i-- > 0;) {
    if (offers[i].ExpireTime < now) offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The old index may point past the shortened list, so the carousel starts again at the first
  // offer.
  offerIndex = 0;
  if (offers.empty()) {
    OnClose();
    co_return;
  }
  co_await ShowAllOffers();
}

void SpecialOfferUi::OnPurchaseClicked(int64_t offerId, int tierIndex, int index) {
  // The index was stored when the card was set up and the list may have shrunk since, so it is
  // checked before use. It serves the tracking only; the purchase goes by offer id and tier.
  if (index >= 0 && index < std::ssize(offers))
    G::gameSupport->trackingHandler->TrackOpenSpecialOfferMenu(offers[index].Type);
  G::offerHandler->TryPurchaseSpecialOffer(offerId, tierIndex, false);
}

void SpecialOfferUi::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::OFFER) return;
  G::shopService->ShopFlow = false;
  Detach(Hide());
}

void SpecialOfferUi::ScrollOffer(ScrollDirection direction) {
  if (loadingOffer || !CanSwitchOffers()) return;
  offerIndex += direction == ScrollDirection::Left ? -1 : 1;
  // The carousel wraps around: of three offers, going left from 0 gives -1 and then 2, and going
  // right from 2 gives 3 and then 0.
  if (offerIndex < 0) offerIndex = static_cast<int32_t>(offers.size()) - 1;
  if (offerIndex >= std::ssize(offers)) offerIndex = 0;
  Detach(ShowAllOffers());
}

// The offers that have a card count, not the container's children: a card that is being replaced stays among them
// until the frame ends, and a window opened again still holds the cards of its last offers when the pass starts.
bool SpecialOfferUi::CanSwitchOffers() const {
  return std::ranges::count_if(offers, [](const OfferViewData& offer) { return !HasNoItem(offer.Type); }) > 1;
}

Task<> SpecialOfferUi::ShowAllOffers() {
  // The cards stay hidden while they are replaced, so that half-filled or unsorted ones are not
  // seen.
  container->SetActive(false);
  loadingOffer = true;
  if (!offers.empty()) {
    if (CanSwitchOffers()) {
      co_await WhenAll(
          {ShowOffer(OfferPosition::Left), ShowOffer(OfferPosition::Right), ShowOffer(OfferPosition::Main)});
    } else {
      // With a single offer, all three positions would resolve to index 0 and show the same card
      // three times, so the sides are emptied.
      CleanUpSideOffers();
      co_await ShowOffer(OfferPosition::Main);
    }
  }
  // The window may have been destroyed during the wait, and everything below touches its members.
  if (!IsAlive()) co_return;
  SortOfferViewObjects();
  loadingOffer = false;
  container->SetActive(true);
}

SpecialOfferUi::Place& SpecialOfferUi::PlaceOf(OfferPosition position) {
  switch (position) {
    case OfferPosition::Left: return left;
    case OfferPosition::Right: return right;
    default: return main;
  }
}

Task<> SpecialOfferUi::ShowOffer(OfferPosition position) {
  const int index = GetSpecialOfferIndex(position);
  // A copy, so that the values stay valid after the wait below even if the list changes meanwhile.
  const OfferViewData data = offers.at(index);
  Place& place = PlaceOf(position);
  const bool showAmount = data.Type != OccasionType::Starter;

  // The place already shows this offer, as after a price refresh, so its card is filled again
  // rather than loaded anew. Its purchase and close handlers are still attached; adding the close
  // handler again would run OnClose twice for one click.
  if (!HasNoItem(data.Type) && place.item && place.offerId == data.OfferId) {
    place.item->SetUp(data, showAmount, true, index);
    Detach(place.item->SetUpCurrencies(offers.at(index).Rewards));
    UpdateScrollButtons();
    co_return;
  }
  if (place.item) Destroy(place.item->Owner());
  // Cleared before loading, so that a manager offer or a failed load leaves the place empty
  // instead of pointing at a destroyed card.
  place.item = nullptr;

  if (!HasNoItem(data.Type)) {
    if (const Ref<SpecialOfferItem> item = LoadOffer(data)) {
      item->SetUp(data, showAmount, true, index);
      co_await item->SetUpCurrencies(offers.at(index).Rewards);
      item->OnPurchase = [this](int64_t offerId, int tierIndex, int offerIndex) {
        OnPurchaseClicked(offerId, tierIndex, offerIndex);
      };
      if (item->CloseButton) item->CloseButton->onClick.Add(this, &SpecialOfferUi::OnClose);
      place.item = item;
    }
  }
  // Recorded even when no card was made. That cannot cause a false match later, because reuse also
  // requires an item.
  place.offerId = data.OfferId;
  UpdateScrollButtons();
  loadingOffer = false;
}

int SpecialOfferUi::GetSpecialOfferIndex(OfferPosition position) const {
  const int last = static_cast<int>(offers.size()) - 1;
  switch (position) {
    // With three offers and index 0, the left is 2 and the right is 1. With two offers, both sides
    // show the same other one.
    case OfferPosition::Left: return offerIndex - 1 < 0 ? last : offerIndex - 1;
    case OfferPosition::Right: return offerIndex + 1 > last ? 0 : offerIndex + 1;
    default: return offerIndex;
  }
}

Ref<SpecialOfferItem> SpecialOfferUi::LoadOffer(const OfferViewData& offerViewData) {
  // The theme picks the template, so "luxury" loads "SpecialOffer_luxury" as a child of the
  // container.
  return G::asset->GetClonePrefab<SpecialOfferItem>(AssetPrefabType::Popup, "SpecialOffer_" + offerViewData.Theme,
                                                    container, "prefab");
}

void SpecialOfferUi::CleanUpSideOffers() {
  for (Place* side : {&left, &right}) {
    if (side->item) Destroy(side->item->Owner());
    side->item = nullptr;
  }
}

// The cards beside the middle one are a glimpse of the offers to come, faded and out of reach: the arrows over them
// are the way to those offers, and only the middle card is bought from or closed.
void SpecialOfferUi::SortOfferViewObjects() {
  // Counts only places that hold a card: all three give left 0, main 1 and right 2, while a lone
  // main card gets 0.
  int sibling = 0;
  for (const Place* place : {&left, &main, &right}) {
    if (!place->item) continue;
    const Ref<SceneObject> card = place->item->Owner();
    card->SetSiblingIndex(sibling++);
    Ref<CanvasGroup> group = card->GetComponent<CanvasGroup>();
    // Templates without a canvas group get one here, and later passes over the same card find it
    // again.
    if (!group) group = card->AddComponent<CanvasGroup>();
    group->alpha = place == &main ? 1 : kSideCardAlpha;
    group->interactable = place == &main;
  }
}

void SpecialOfferUi::UpdateScrollButtons() {
  const bool canSwitch = CanSwitchOffers();
  scrollLeft->Owner()->SetActive(canSwitch);
  scrollRight->Owner()->SetActive(canSwitch);
}
