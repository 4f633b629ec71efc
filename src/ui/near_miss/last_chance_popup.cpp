/*
 * Holds a list of pages and a count of those opened, so that a subclass can put one more page
 * before the player at each attempt to close. SetPages has to run before TryOpenNextLastTryWindow,
 * because it hides leftovers and resets the count. StreakPages, CurrenciesOrProgressPage and
 * ProgressPage supply the pages for that list. SetupStoreOffer works apart from them and fills a
 * container with one shop card.
 */
#include "ui/near_miss/last_chance_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_bundle_view.h"
#include "engine/core/class_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "events/win_streak/about_to_lose_win_streak_buff_lo.h"
#include "events/win_streak/about_to_lose_win_streak_lo.h"
#include "offers/offer_handler.h"
#include "ui/near_miss/about_to_lose_pages.h"
#include "ui/near_miss/near_miss_service.h"

REGISTER_CLASS(LastChancePopup, UIPopup);

namespace {

constexpr std::string_view kSpaPassProduct = "offer19";

}  // namespace

void LastChancePopup::SetupStoreOffer(const Ref<SceneObject>& offerContainer) {
  // Inactive cards are searched too, because an earlier call may have left the container hidden.
  for (const auto& banner : offerContainer->GetComponentsInChildren<ShopBundleView>(/*includeInactive=*/true)) {
    Destroy(banner->Owner());
  }
  // Hidden up front, so that each early return below leaves no empty frame behind.
  offerContainer->SetActive(false);
  if (!G::nearMissService->ShouldShowIAP()) return;

  const std::string productId = G::nearMissService->GetCurrentOfferProductId();
  auto data = G::offerHandler->GetShopBundleViewDataFromProductId(productId);
  if (productId == kSpaPassProduct) data.Theme = "spapass";
  if (data.Theme.empty()) return;  // Nothing is on sale.

  const auto banner = G::asset->GetClonePrefab<ShopBundleView>(AssetPrefabType::PopupItem, "offer_shop_" + data.Theme,
                                                               offerContainer, "prefab");
  if (!banner) return;
  offerContainer->SetActive(true);
  banner->SetUp(data, ShopBundleView::OfferedSource::NearMissPopup);
}

void LastChancePopup::SetPages(Pages pages) {
  energyLosePop->SetActive(false);
  for (const Ref<Component>& page :
       std::initializer_list<Ref<Component>>{currenciesLosePop, winStreakLosePop, moneyLosePop, spaPoints,
                                             spaRushPoints, winStreakLO, winStreakBuffLO, spaRank, progressLose}) {
    page->SetActive(false);
  }
  lastChanceWindows = std::move(pages);
  pagesOpened = 0;
}

bool LastChancePopup::TryOpenNextLastTryWindow() {
  // pagesOpened is both the count and the index of the next page: with three pages, calls open 0,
  // 1 and 2, and the fourth answers false with page 2 still showing.
  if (pagesOpened == lastChanceWindows.size()) return false;
  HideCurrentPage();
  lastChanceWindows[pagesOpened++]->SetActive(true);
  return true;
}

void LastChancePopup::HideCurrentPage() {
  // The count is unsigned, so without the test a count of 0 would wrap round to a huge index.
  if (pagesOpened > 0) lastChanceWindows[pagesOpened - 1]->SetActive(false);
}

LastChancePopup::Pages LastChancePopup::StreakPages(bool withEvents) {
  Pages pages;
  if (AboutToLoseSpaRank::CanShow()) pages.push_back(spaRank->Owner());
  const auto addEventPage = [&](const auto& page) {
    if (!withEvents || !page->CanShow()) return;
    page->Setup();
    pages.push_back(page->Owner());
  };
  addEventPage(winStreakLO);
  addEventPage(winStreakBuffLO);
  return pages;
}

Ref<SceneObject> LastChancePopup::CurrenciesOrProgressPage() const {
  return AboutToLoseCurrencies::CanShow() ? currenciesLosePop->Owner() : ProgressPage();
}

Ref<SceneObject> LastChancePopup::ProgressPage() const { return progressLose->Owner(); }
