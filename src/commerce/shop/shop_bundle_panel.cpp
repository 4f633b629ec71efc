/*
 * Turns offer records into shop banners and registers them with the shop window, in either its
 * short or its full view. ShopBundlePanel::SetUp works through the records first, then adds the
 * piggy bank and, in the full view, the chained offer and the scheduled sale, and last destroys
 * record banners whose offer is gone. Those three extra banners are instead moved to a holding
 * container when they have nothing to show, and brought back later. EventBundlePanel reuses and
 * prunes its banners in the same way, by type instead of offer id. The window stored by SetUp is
 * what the other steps register with, so SetUp comes first.
 */
#include "commerce/shop/shop_bundle_panel.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_window.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/config/shop_priority_config.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/premium_managers/offer_manager_items.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ShopBundlePanel, Component);
REGISTER_CLASS(EventShopBundleView, Component);
REGISTER_CLASS(EventBundlePanel, Component);

namespace {

using enum ShopPriorityEnum;
constexpr const char* kBundles = "prefab";

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

bool IsManagerOffer(OccasionType type) {
  return type == OccasionType::PremiumManager || type == OccasionType::PremiumManagerBundle ||
         type == OccasionType::PremiumManagerTLS;
}

Ref<ShopBundleView> CloneBanner(const std::string& templateName, const Ref<SceneObject>& parent) {
  return G::asset->GetClonePrefab<ShopBundleView>(AssetPrefabType::PopupItem, templateName, parent, kBundles);
}

// How the week's sale of each kind stands in the shop: its template, what its button does and how it counts down.
struct ScheduledBanner {
  ScheduledOfferType type;
  const char* templateName;
  // A member function pointer, called on the UI root when the button is clicked.
  void (UIRoot::*opener)();  // Null where the button buys the first tier itself.
  bool shortTimer;
  // True takes the offer value from the sale's own data, false takes the fixed one in the next
  // field. PopcornSale, for example, is false and so shows BestValue whatever its data says.
  bool ownOfferValue;
  ::OfferValue offerValue;
  // The tier whose price and discount the banner shows: 2 for PopcornSale, 0 for the others. A row
  // without an opener has to keep 0, because its button buys tier 0.
  int tier;
  // False empties the reward list before the banner is set up.
  bool showRewards;
  const char* tagCopy;  // A format of the discount, or none.
};

// Searched by type, so a sale without a row here gets no banner. None has no row either, which is
// how a week without a sale ends the set-up.
constexpr ScheduledBanner kScheduledBanners[] = {
    {ScheduledOfferType::BuyOneGetTwo, "offer_shop_schedule_buy_one_get_two",
     &UIRoot::ShowScheduledOfferBuyOneGetTwoPopup, false, false, OfferValue::None, 0, false,
     "IAP_StoreBanner_BOGO_SaleTag_Free"},
    {ScheduledOfferType::BoosterPack, "offer_shop_schedule_booster_pack", nullptr, false, true, OfferValue::None, 0,
     true, "Popup_IAP_Sales_BoosterPack_SaleTag"},
    {ScheduledOfferType::FlashSale, "offer_shop_schedule_flash_sale", nullptr, true, true, OfferValue::None, 0, true,
     nullptr},
    {ScheduledOfferType::ProgressiveSale, "offer_shop_schedule_progressive_sale",
     &UIRoot::ShowScheduledOfferProgressiveSalePopup, false, true, OfferValue::None, 0, false, nullptr},
    {ScheduledOfferType::UpSell, "offer_shop_schedule_up_sell", nullptr, false, true, OfferValue::None, 0, true,
     "Popup_IAP_Sales_Upsale_SaleTag"},
    {ScheduledOfferType::BuyAll, "offer_shop_schedule_buy_all", &UIRoot::ShowScheduledOfferBuyAllPopup, false, false,
     OfferValue::None, 0, false, nullptr},
    {ScheduledOfferType::PopcornSale, "offer_shop_schedule_popcorn", &UIRoot::ShowScheduledOfferPopcornSalePopup, false,
     false, OfferValue::BestValue, 2, false, "IAP_StoreBanner_PopcornSale_SaleTag"},
};

}  // namespace

// Matching is exact, case included, and an unknown theme gives NONE. The names belong to the short
// view: "pack02" is SpaPack here but ShopBundles2 in GetShopPackName, so the two tables cannot
// stand in for each other.
ShopPriorityEnum ShopBundlePanel::GetPreShopPackName(std::string_view theme) {
  static const std::map<std::string_view, ShopPriorityEnum> kNames = {
      {"pack02", SpaPack},        {"ads", NoAds},          {"wellness", WellnessGift}, {"luxury", LuxuryPack},
      {"newstarter", NewStarter}, {"tls_offer", TlsOffer}, {"PiggyBank", PiggyBank},
  };
  const auto found = kNames.find(theme);
  return found == kNames.end() ? NONE : found->second;
}

ShopPriorityEnum ShopBundlePanel::GetShopPackName(std::string_view theme) {
  static const std::map<std::string_view, ShopPriorityEnum> kNames = {
      {"pack01", ShopBundles1},   {"pack02", ShopBundles2},      {"pack03", ShopBundles3},
      {"pack04", ShopBundles4},   {"pack05", ShopBundles5},      {"ads", NoAds},
      {"wellness", WellnessGift}, {"luxury", LuxuryPack},        {"newstarter", NewStarter},
      {"tls_offer", TlsOffer},    {"piggybank", PiggyBank},      {"chainedoffer", ChainedOffer},
      {"SpaPass", SpaPass},       {"Manager Pack", ManagerPack}, {"Manager Combo", ManagerCombo},
      {"liveops", WeeklySales},
  };
  const auto found = kNames.find(theme);
  return found == kNames.end() ? NONE : found->second;
}

// OfferValue and Tier get neutral defaults, as the view data is not asked for them. The scheduled
// sale sets its own OfferValue and expireTime on the result afterwards.
ShopBundleView::Data ShopBundlePanel::ToOfferData(const OfferViewData& view) {
  return {.Type = view.Type,
          .Theme = view.Theme,
          .Price = view.PriceData,
          .Currencies = view.Rewards,
          .OfferId = view.OfferId,
          .OfferValue = OfferValue::None,
          .expireTime = view.ExpireTime,
          .productSkuId = view.ProductId,
          .Tier = 0};
}

Task<> ShopBundlePanel::SetUp(Ref<ShopWindow> shopWindowIn, std::vector<ShopBundleView::Data> shopBundles,
                              CancellationToken token, bool shortViewIn) {
  shopWindow = shopWindowIn;
  shortView = shortViewIn;
  std::vector<int64_t> used;
  for (const ShopBundleView::Data& record : shopBundles) {
    // A banner left from an earlier set-up is found by its offer id and filled again, so repeated
    // calls do not stack up copies of one offer.
    OptionalRef<ShopBundleView> banner = TryGetOfferById(record.OfferId);
    // Managers have no banner of their own unless a theme gives them one: the panel's items stand for them.
    const std::string templateName = "offer_shop_" + record.Theme;
    const bool managerItems = IsManagerOffer(record.Type) && !Zoq::Asset()->GetPrefab(kBundles, templateName);
    if (!banner && !managerItems) {
      if (const auto made = CloneBanner(templateName, entryArea)) {
        offerDatas.push_back(made);
        banner = made;
      }
    }
    if (banner) {
      Register(banner, record);
      banner->SetUp(record, ShopBundleView::OfferedSource::Shop);
      // Reused banners would otherwise keep their old places; moving each to the end in turn
      // leaves them in the order of the records.
      banner->Owner()->SetAsLastSibling();
      // Offers listed here survive the pruning at the end of this method.
      used.push_back(record.OfferId);
    } else if (managerItems) {
      const auto& packs = ManagerPacks();
      const Ref<OfferManagerBundleItem> bundle = ManagerBundle();
      if (shortView) {
        // The front pack alone is registered. The others that SetupManager clones are its siblings
        // under the same parent.
        if (!packs.empty()) shopWindow->RegisterPreShopPack(ManagerPack, {packs.front()->Owner(), record.productSkuId});
        if (bundle) shopWindow->RegisterPreShopPack(ManagerCombo, {bundle->Owner(), record.productSkuId});
      } else {
        if (!packs.empty()) shopWindow->RegisterShopPack(ManagerPack, packs.front()->Owner());
        if (bundle) shopWindow->RegisterShopPack(ManagerCombo, bundle->Owner());
      }
    }
  }
  InstantiatePiggyBankShopBanner(shortView);
  // These two register through RegisterShopPack, which serves the full view, so the short view
  // goes without them.
  if (!shortView) {
    SetUpChainedOfferBanner();
    SetUpScheduledOfferBanner();
  }
  // Going backwards keeps erase from shifting entries not yet visited: with three banners, erasing
  // index 1 moves index 2 down, and that one has already been checked.
  for (size_t i = offerDatas.size(); i-- > 0;) {
    if (std::ranges::find(used, offerDatas[i]->ViewData().OfferId) != used.end()) continue;
    // Unparenting takes the banner out of the entry area at once, whenever the destruction itself
    // takes effect.
    offerDatas[i]->Owner()->SetParent(nullptr, false);
    Destroy(offerDatas[i]->Owner());
    offerDatas.erase(offerDatas.begin() + static_cast<std::ptrdiff_t>(i));
  }
  co_return;
}

// The pack name and the registering call must come from the same view, since each view has its own
// theme table. Only the short view also passes on the product id.
void ShopBundlePanel::Register(const Ref<ShopBundleView>& banner, const ShopBundleView::Data& record) {
  if (shortView) {
    shopWindow->RegisterPreShopPack(GetPreShopPackName(record.Theme), {banner->Owner(), record.productSkuId});
  } else {
    shopWindow->RegisterShopPack(GetShopPackName(record.Theme), banner->Owner());
  }
}

// Each view of the shop has its own place for banners that are out of use.
Ref<SceneObject> ShopBundlePanel::HoldingContainer() const {
  return shortView ? shopWindow->preShopTempContainer : shopWindow->bundlePackTempContainer;
}

void ShopBundlePanel::InstantiatePiggyBankShopBanner(bool shortViewIn) {
  const PiggyService& piggy = *G::piggyService;
  if (!piggy.IsPiggyActive(false)) {
    // The banner is kept, not destroyed, so that an active piggy bank can show it again without a
    // new clone.
    if (piggyBundleView) piggyBundleView->Owner()->SetParent(HoldingContainer(), false);
    return;
  }
  if (!piggyBundleView) piggyBundleView = CloneBanner("offer_shop_piggybank", entryArea);
  if (!piggyBundleView) return;
  ShopBundleView& banner = *piggyBundleView;
  // Brings back a banner that an earlier call had moved to the holding container; for a new clone
  // the parent stays the same.
  banner.Owner()->SetParent(entryArea, false);
  banner.SetTitle(Copy("IAP_StoreBanner_PiggyBank_Title"));
  banner.SetButtonText(Copy("IAP_StoreBanner_Button_GET"));
  banner.SetPiggyBankGemCurrent(piggy.GetCurrentGems());
  const auto data = G::piggyUiHelper->MainPiggyWindowData(false);
  // The timer runs only once the bank holds enough gems to be bought and has an end. With a
  // minimum of 100, a bank of 80 shows no timer and one of 100 does, unless it is unlimited or its
  // tier is negative.
  const bool countsDown = data && data->PiggyTier >= 0 && data->CurrentGems >= data->MinGems && !data->isUnlimited;
  banner.SetShowTimer(countsDown);
  if (countsDown) banner.SetExpireTime(data->EndsAt);
  const char* placement = shortViewIn ? "shop_short" : "shop_long";
  // The captured placement points to a string literal, so it stays valid after this method
  // returns. The window data is fetched again on the click, because gems and product may have
  // changed since the set-up, and without data the click does nothing.
  banner.SetButtonOnClick([placement] {
    const auto fresh = G::piggyUiHelper->MainPiggyWindowData(false);
    if (!fresh) return;
    G::gameSupport->trackingHandler->TrackProductViewed(fresh->ProductId, "icon", placement);
    PiggyUiHelper::OpenWindow(*fresh, false);
  });
  if (shortViewIn) {
    // The data can be missing although the bank is active; the banner is then registered with an
    // empty product id.
    shopWindow->RegisterPreShopPack(PiggyBank, {banner.Owner(), data ? data->ProductId : std::string()});
  } else {
    shopWindow->RegisterShopPack(PiggyBank, banner.Owner());
  }
}

// Follows the piggy bank's pattern of parking, cloning once and bringing back, but always with the
// full view's container.
void ShopBundlePanel::SetUpChainedOfferBanner() {
  if (!G::ChainedOfferManager->IsChainedOfferActive()) {
    if (chainedOfferBundleView) chainedOfferBundleView->Owner()->SetParent(shopWindow->bundlePackTempContainer, false);
    return;
  }
  if (!chainedOfferBundleView) chainedOfferBundleView = CloneBanner("offer_shop_chainedoffer", entryArea);
  if (!chainedOfferBundleView) return;
  ShopBundleView& banner = *chainedOfferBundleView;
  banner.Owner()->SetParent(entryArea, false);
  banner.SetTitle(Copy("IAP_StoreBanner_ChainedOffer_Title"));
  banner.SetButtonText(Copy("IAP_StoreBanner_Button_GET"));
  ChainedOfferData chain;
  TieredOfferViewData view;
  // The end time is set only if both lookups succeed, since the second one fills the view it is
  // read from.
  if (G::ChainedOfferManager->GetChainedOfferData(chain) && G::offerHandler->GetTieredOfferViewData(chain, view)) {
    banner.SetExpireTime(view.ExpireTime);
  }
  // The callback holds the window and the banner's object themselves, so it does not reach through
  // the panel when the timer runs out.
  const Ref<ShopWindow> window = shopWindow;
  banner.SetOnTimerExpired([window, owner = banner.Owner()] {
    if (window->Owner()->ActiveInHierarchy()) owner->SetParent(window->bundlePackTempContainer, false);
  });
  banner.SetButtonOnClick([] { G::uiRoot->ShowChainedOfferPopup(); });
  shopWindow->RegisterShopPack(ChainedOffer, banner.Owner());
}

// Only the first sale of the schedule that is on sale stands in the shop, as the week's sale.
void ShopBundlePanel::SetUpScheduledOfferBanner() {
  LiveEventManager& events = *G::liveEventManager;
  if (!events.IsScheduledOfferUnlocked()) return;
  // Every scheduled banner is parked first and the chosen one brought back below, so that last
  // week's sale does not stay beside the new one.
  for (const auto& [type, banner] : scheduledOfferBundleViewDict) {
    if (banner) banner->Owner()->SetParent(shopWindow->bundlePackTempContainer, false);
  }
  ScheduledOfferType type = ScheduledOfferType::None;
  for (const ScheduledOfferType active : events.GetActiveOffers()) {
    if (!events.IsOfferAvailable(active)) continue;
    type = active;
    break;
  }
  // The window's record of the sale is reset even when no sale was found, in which case the type
  // is None.
  shopWindow->scheduledOfferType = type;
  shopWindow->shouldTrackScheduledOffer = false;
  shopWindow->scheduledOfferBought = false;
  const auto layout = std::ranges::find(kScheduledBanners, type, &ScheduledBanner::type);
  if (layout == std::end(kScheduledBanners)) return;
  // A sale without an opener is sold straight from the banner, so its start is tracked here and
  // the window is told to follow it. Sales that open a popup leave the flag false.
  if (!layout->opener) {
    G::gameSupport->trackingHandler->TrackScheduledOfferStarted(type, "Shop", -1);
    shopWindow->shouldTrackScheduledOffer = true;
  }

  // One banner is kept per sale type, and made is true only the first time a type comes up. A
  // failed clone leaves a null entry, which is why the loop above and HideScheduledOfferBanner
  // test for null.
  auto [entry, made] = scheduledOfferBundleViewDict.try_emplace(type);
  if (made) entry->second = CloneBanner(layout->templateName, entryArea);
  if (!entry->second) return;
  ShopBundleView& banner = *entry->second;
  const auto data = events.GetScheduledOfferData(type);
  OfferViewData view;
  if (!data || !G::offerHandler->GetSpecialOfferViewData(*data, layout->tier, view, false)) return;

  banner.Owner()->SetParent(entryArea, false);
  ShopBundleView::Data record = ToOfferData(view);
  // Sales that open a popup show no rewards on the banner itself.
  if (!layout->showRewards) record.Currencies.clear();
  record.OfferValue = layout->ownOfferValue ? data->OfferValue : layout->offerValue;
  // The schedule gives the time left, while the banner expects a moment, so the two are added:
  // three hours left at 12:00 gives 15:00.
  record.expireTime = G::time->NowDateTime() + events.GetScheduledOfferTimeRemaining(type);
  banner.SetUp(record, ShopBundleView::OfferedSource::Shop);
  banner.SetTimerUseShortVersion(layout->shortTimer);
  banner.SetOnTimerExpired([this, type] { HideScheduledOfferBanner(type); });
  const auto schedule = events.GetScheduledOfferConfig(type);
  const std::string themeId = schedule ? schedule->themeId : std::string();
  banner.RefreshThemeSprite(themeId);
  banner.SetTitle(events.GetShopOfferTitle(type, themeId));
  // The banner's tag has one line: where the sale's disc breaks the same copy in two, the banner takes a blank.
  if (layout->tagCopy) {
    banner.SetTag(Replace(CopyUtil::Format(Copy(layout->tagCopy), "0", view.OldPriceData.Discount), "<br>", " "));
  }
  if (layout->opener) {
    // The opener is copied into the callback, and the UI root is looked up on the click.
    banner.SetButtonOnClick([opener = layout->opener] { (G::uiRoot.Get()->*opener)(); });
  } else {
    // Tier 0 is also the tier whose price is shown, as every row without an opener has tier 0.
    banner.SetButtonOnClick([type] { G::liveEventManager->TryPurchaseScheduledOffer(type, 0, "Shop"); });
  }
  shopWindow->RegisterShopPack(WeeklySales, banner.Owner());
}

// Called when the banner's timer runs out, but also public, so it checks that SetUp has stored a
// window and that the type has a banner. Nothing moves while the shop is closed; the next full
// set-up parks the banners anyway if scheduled offers are unlocked.
void ShopBundlePanel::HideScheduledOfferBanner(ScheduledOfferType scheduledOfferType) {
  const auto found = scheduledOfferBundleViewDict.find(scheduledOfferType);
  if (!shopWindow || found == scheduledOfferBundleViewDict.end() || !found->second) return;
  if (!G::uiRoot->ShopUi.IsOpen()) return;
  found->second->Owner()->SetParent(shopWindow->bundlePackTempContainer, false);
}

// Null when no banner carries the id, which SetUp takes as the sign to make one.
OptionalRef<ShopBundleView> ShopBundlePanel::TryGetOfferById(int64_t offerId) const {
  for (const Ref<ShopBundleView>& banner : offerDatas) {
    if (banner && banner->ViewData().OfferId == offerId) return banner;
  }
  return nullptr;
}

// Returns a reference because SetupManager appends its clones to the list itself. The season is
// asked on each call, so the answer can change between calls.
std::vector<Ref<OfferManagerPackItem>>& ShopBundlePanel::ManagerPacks() {
  return PremiumManagerViews::IsBlackFriday() ? managerOfferBlackFriday : managerOffer;
}

Ref<OfferManagerBundleItem> ShopBundlePanel::ManagerBundle() const {
  return PremiumManagerViews::IsBlackFriday() ? managerBundleOfferBlackFriday : managerBundleOffer;
}

// Fills the pack at index, cloning the first one until the list is long enough: with one pack and
// index 2, two clones are made. An empty list has nothing to clone, so the call does nothing. The
// index must not be negative.
void ShopBundlePanel::SetupManager(int index, const OfferViewData& offer) {
  auto& packs = ManagerPacks();
  if (packs.empty()) return;
  while (std::ssize(packs) <= index) {
    const Ref<SceneObject> first = packs.front()->Owner();
    const Ref<SceneObject> copy = Clone(first, first->Parent());
    packs.push_back(copy->GetComponent<OfferManagerPackItem>());
  }
  // Undoes an earlier HideOtherManagerPopup, which deactivates packs but keeps them in the list.
  packs[index]->Owner()->SetActive(true);
  packs[index]->Setup(offer, offer.Type == OccasionType::PremiumManagerTLS);
}

void ShopBundlePanel::SetupManagerBundle(const OfferViewData& offer) {
  const Ref<OfferManagerBundleItem> bundle = ManagerBundle();
  if (!bundle) return;
  bundle->Owner()->SetActive(true);
  bundle->Setup(offer);
}

// Hides the packs from index onward in both seasons' lists: index 2 of four packs hides the last
// two, and 0 hides all. The bundles are touched only on request.
void ShopBundlePanel::HideOtherManagerPopup(int index, bool includeBundle) {
  for (auto* packs : {&managerOffer, &managerOfferBlackFriday}) {
    for (int i = index; i < std::ssize(*packs); ++i) (*packs)[i]->Owner()->SetActive(false);
  }
  if (!includeBundle) return;
  if (managerBundleOffer) managerBundleOffer->Owner()->SetActive(false);
  if (managerBundleOfferBlackFriday) managerBundleOfferBlackFriday->Owner()->SetActive(false);
}

// --- Event bundles

void EventShopBundleView::OnCreated() { button->onClick.Add(this, &EventShopBundleView::OnClick); }

// Only the spa pass has texts to set. The stored data also gives the banner its type, by which the
// panel finds it again.
Task<> EventShopBundleView::SetUp(ViewData data, CancellationToken token) {
  viewData = std::move(data);
  if (viewData.Type == EventBundleType::SpaPass) {
    TrySetText(title, Copy("Popup_Store_SpaPass_Title"));
    TrySetText(buttonText, Copy("Popup_Store_SpaPass_Button_Get"));
  }
  co_return;
}

void EventShopBundleView::OnClick() {
  if (viewData.Type == EventBundleType::SpaPass)
    G::spaPassService->OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::Shop);
}

Task<> EventBundlePanel::SetUp(Ref<ShopWindow> shopWindowIn,
                               std::vector<EventShopBundleView::ViewData> shopEventBundles, CancellationToken token,
                               bool shortView) {
  using Type = EventShopBundleView::EventBundleType;
  shopWindow = shopWindowIn;
  std::vector<Type> used;
  for (const EventShopBundleView::ViewData& record : shopEventBundles) {
    // The name completes the prefab's name and also decides the pack name further down.
    const std::string typeName = record.Type == Type::SpaPass ? "SpaPass" : "None";
    OptionalRef<EventShopBundleView> banner = TryGetBundleByType(record.Type);
    if (!banner) {
      banner = G::asset->GetClonePrefab<EventShopBundleView>(AssetPrefabType::PopupItem,
                                                             "shop_event_bundle_" + typeName, entryArea, kBundles);
      if (banner) bundleDatas.push_back(banner);
    }
    // Marked even when cloning failed; the next call then tries again, because nothing was stored.
    used.push_back(record.Type);
    if (!banner) continue;
    // Awaited before registering, so the banner already has its type and texts when the window
    // receives it.
    co_await banner->SetUp(record, token);
    const ShopPriorityEnum packName = typeName == "SpaPass" ? SpaPass : NONE;
    if (shortView) {
      shopWindow->RegisterPreShopPack(packName, {banner->Owner(), record.ProductId});
    } else {
      shopWindow->RegisterShopPack(packName, banner->Owner());
    }
  }
  // Drops banners whose type is no longer among the records, from the back so that erasing does
  // not skip an entry.
  for (size_t i = bundleDatas.size(); i-- > 0;) {
    if (std::ranges::find(used, bundleDatas[i]->Type()) != used.end()) continue;
    Destroy(bundleDatas[i]->Owner());
    bundleDatas.erase(bundleDatas.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Goes by type alone, so two records of one type share a banner and the later one overwrites it.
OptionalRef<EventShopBundleView> EventBundlePanel::TryGetBundleByType(EventShopBundleView::EventBundleType type) const {
  for (const Ref<EventShopBundleView>& banner : bundleDatas) {
    if (banner && banner->Type() == type) return banner;
  }
  return nullptr;
}
