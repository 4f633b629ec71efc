/*
 * Runs the shop popup, which holds a full scrolling shop and a shorter pre-shop that can expand
 * into it. SetUp resets the state of the last visit, fills the rows and bundle panels, and only
 * then shows one of the two shops and focuses a tab. Bundle packs are registered by name in two
 * dictionaries, from which the Arrange methods place them in the order that the config gives.
 * Store and purchase signals refill the parts they affect while the window stays open. Closing by
 * the button returns the player to what opened the shop, while closing by signal leaves that
 * reason standing.
 */
#include "commerce/shop/shop_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/shop/shop_bundle_panel.h"
#include "commerce/shop/shop_button.h"
#include "commerce/shop/shop_button_free.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_scroll_view.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/timed_claim_view.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/boost.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ShopWindow, UIPopup);
REGISTER_CLASS(ShopPanelSlot, Component);

namespace {

// A single premium manager is offered at this tier of its offer.
constexpr int kManagerOfferTier = 2;

// The group is added on first use and found again afterwards, so repeated calls for one item reach
// the same group and the tweens that run on it.
Ref<CanvasGroup> FadeOf(const Ref<SceneObject>& item) {
  const auto group = item->GetComponent<CanvasGroup>();
  return group ? group : item->AddComponent<CanvasGroup>();
}

// Takes children in sibling order, which becomes the order of their entrance. Those switched off
// are left out, so they cost no delay in the stagger.
void AppendActiveChildren(std::vector<Ref<SceneObject>>& items, const Ref<SceneObject>& parent) {
  if (!parent || !parent->ActiveInHierarchy()) return;
  for (const auto& child : std::vector(parent->Children())) {
    if (child->ActiveSelf()) items.push_back(child);
  }
}

// Each pre-shop slot takes the first pack of its list that is registered and still free.
Ref<SceneObject> SlotContainer(int slot, const std::array<Ref<ShopPanelSlot>, 3>& slots) {
  // An index outside 0 to 2 has no container, and the caller then leaves the pack under its
  // present parent.
  return slot >= 0 && slot < 3 ? slots[slot]->contentContainer : nullptr;
}

}  // namespace

void ShopWindow::OnCreated() {
  closeButton->onClick.Add(this, &ShopWindow::OnClose);
  seeMore->onClick.Add(this, &ShopWindow::OnSeeMore);
  _shopScrollView->Scroll->onValueChanged.Add(this, [this](Vec2) { OnScrollValueChanged(); });
  _freeDailyGemsView->Button->onClick.Add(this, &ShopWindow::OnClaimFreeDailyGems);
  // The tab is copied into the handler, as the loop's variable is gone by the time the button is
  // pressed.
  for (const ShopTabButton& tab : shopTabButtons)
    tab.Button->onClick.Add(this, [this, shopTab = tab.ShopTab] { UpdateShopTabState(shopTab); });
}

void ShopWindow::OnStart() {
  G::currencyTweens->Watch(CurrencyType::Coins, this,
                           [this](int64_t coins) { _coinsText->SetText(PrettyString(coins)); });
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { _gemsText->SetText(PrettyString(gems)); });
  G::currencyTweens->ResetAllValues();
}

void ShopWindow::OnDisabled() {
  UIPopup::OnDisabled();
  // Without this a bubble left open would still be there when the window is next enabled.
  rtAlert->SetActive(false);
}

Task<> ShopWindow::SetUp(ShopTab shopTab, std::function<void()> afterShopAction, ShopSource source,
                         TrackingShopOpenSource shopOpenSource, ShopType openShopType, bool isInGame,
                         bool isRecomended) {
  // OnClose switches the button off, so each opening has to switch it on again.
  closeButton->interactable = true;
  shop->SetLocalScale(Vec3(1));
  preShop->SetLocalScale(Vec3(1));
  // Expanding the pre-shop fades its group to 0, and a reused window would otherwise open with it
  // invisible.
  preShopCanvasGroup->alpha = fullShopCanvasGroup->alpha = 1;
  G::gameSupport->trackingHandler->TrackEnterShop(openShopType, shopOpenSource);
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(false);
  scheduledOfferType = ScheduledOfferType::None;
  // OnClose reports a scheduled offer as failed by these flags, so a value left from an earlier
  // visit would be counted against this one.
  shouldTrackScheduledOffer = scheduledOfferBought = false;
  inGame = isInGame;

  UpdateEntryVisuals();
  SetPreShopEntryVisuals();
  afterShop = std::move(afterShopAction);

  const auto copy = [](const char* key) { return Zoq::Copy()->GetCopy(key); };
  txtCoinsSection->SetText(copy("Popup_Store_Title_Cash"));
  txtGemsSection->SetText(copy("Popup_Store_Title_Gem"));
  textBannerDoubleGemFirstPurchase->SetText(copy("Popup_Store_Gem_FirstPurchase_Desc"));
  textBannerDoubleGemFirstPurchase->Owner()->SetActive(!G::userData->IapData.doubleGemsPurchased);
  textMoreOffers->SetText(copy("Popup_Store_Expand_MoreOffers"));
  G::uiRoot->SetFreeDailyGemsView();

  // The notice does not stop the opening: the panels are filled behind it.
  if (!G::networkService->HasConnection() || !G::internetAvailable)
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "SetUp");

  // The packs must be in their slots before the animated items are gathered, and the items
  // gathered before SetShop animates them.
  co_await WhenAll({SetShopEventBundles(), SetShopBundleOffers(), SetPreShopBundleOffers()});
  RebuildAnimatedItems();
  co_await SetShop(openShopType);
  co_await NextFrame();
  if (!IsAlive()) co_return;
  // Comes after SetShop, which switches the chosen shop on: the strip's position is worked out
  // from the sections' places, and a section that is not active in the hierarchy counts as 0.
  UpdateShopTabState(shopTab);
  claimedFreeCash = false;
}

void ShopWindow::RebuildAnimatedItems() {
  preShopBundleItemTransforms.clear();
  AppendActiveChildren(preShopBundleItemTransforms, eventPreShopBundlePanel->entryArea);
  AppendActiveChildren(preShopBundleItemTransforms, preShopBundlePanel->entryArea);
  for (const auto& slot : {preShopPanelSlot1, preShopPanelSlot2, preShopPanelSlot3})
    AppendActiveChildren(preShopBundleItemTransforms, slot->contentContainer);
  // The gem and coin groups join without a check for being active, after the bundles. The first
  // item matters most, since AnimateShowItems waits for it before it starts.
  preShopBundleItemTransforms.push_back(preShopGemsGroup->Owner());

  fullShopBundleItemTransforms.clear();
  AppendActiveChildren(fullShopBundleItemTransforms, eventShopBundlePanel->entryArea);
  AppendActiveChildren(fullShopBundleItemTransforms, shopBundlePanel->entryArea);
  fullShopBundleItemTransforms.push_back(_gemsGroup->Owner());
  fullShopBundleItemTransforms.push_back(_coinsGroup->Owner());
}

// Rows filled before the store was ready carry "-" and a loading mark, so the entries and bundles
// of both shops are filled again. The bundle tasks are detached and finish in their own time.
void ShopWindow::OnIapInitialized() {
  UpdateEntryVisuals();
  Detach(SetShopBundleOffers());
  Detach(SetShopEventBundles());
  Detach(SetPreShopBundleOffers());
  SetPreShopEntryVisuals();
}

void ShopWindow::OnSpecialOfferUpdated() { Detach(SetShopBundleOffers()); }

void ShopWindow::OnEventBundlePurchase() {
  Detach(SetShopEventBundles());
  Detach(SetPreShopBundleOffers());
}

// A purchase that shows its success closes the shop this way: the reason stays for the success window to act on.
void ShopWindow::OnCloseShopSignal() {
  // Unlike OnClose, this neither clears the open reason nor calls ReturnToOpener, and it skips the
  // advert and the offer tracking.
  Detach(Hide());
  F::ShopClosed(G::shopService->GetShopOpenReason());
  if (afterShop) afterShop();
}

Task<> ShopWindow::SetShopBundleOffers() {
  shopBundlePanel->HideOtherManagerPopup(0, true);
  std::vector<ShopBundleView::Data> list;
  G::offerHandler->FillShopBundles(list, ShopBundlePanel::ShopBundleArea::Shop);
  co_await shopBundlePanel->SetUp(this, list, {}, false);
  // The window may have been destroyed while the panel was being set up, so its members must not
  // be touched before this check.
  if (!IsAlive()) co_return;
  // Managers appear from the configured level on: with a value of 20, level 19 shows none and
  // level 20 does.
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() >=
      G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel) {
    const bool isTLS = G::levelDataStorage->isTLSSaga;
    SpecialOfferData offer;
    int tier = 0;
    OfferViewData view;
    if (G::specialOfferService->GetNextManagerBundleToOffer(isTLS, offer, tier, -1) &&
        G::offerHandler->GetSpecialOfferViewData(offer, tier, view, false)) {
      shopBundlePanel->SetupManagerBundle(view);
    }
    // A separate check, not an else: the full shop can show a manager bundle and a single manager
    // together, where the pre-shop takes the single one only if there is no bundle to offer.
    if (G::specialOfferService->GetNextManagerToOffer(isTLS, offer)) {
      if (G::offerHandler->GetSpecialOfferViewData(offer, kManagerOfferTier, view, true)) {
        shopBundlePanel->SetupManager(0, view);
        shopBundlePanel->HideOtherManagerPopup(1, false);
      } else {
        shopBundlePanel->HideOtherManagerPopup(0, false);
      }
    }
  }
  ArrangeShopPacks();
}

Task<> ShopWindow::SetPreShopBundleOffers() {
  // Forgets earlier registrations, so ArrangePreShopPacks places only packs registered since this
  // point.
  preShopPackDictionary.clear();
  std::vector<ShopBundleView::Data> list;
  G::offerHandler->FillShopBundles(list, ShopBundlePanel::ShopBundleArea::PreShop);
  // Moves that one pack to the end and keeps the order of the rest: pack01, pack02, pack03 becomes
  // pack01, pack03, pack02.
  if (const auto pack = std::ranges::find(list, "pack02", &ShopBundleView::Data::Theme); pack != list.end())
    std::rotate(pack, pack + 1, list.end());
  // The event panel shares the pre-shop with at most one bundle: a list of one leaves it on, a
  // list of two switches it off.
  eventPreShopBundlePanel->Owner()->SetActive(list.size() < 2);
  co_await preShopBundlePanel->SetUp(this, list, {}, true);
  if (!IsAlive()) co_return;
  preShopBundlePanel->HideOtherManagerPopup(0, true);
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() >=
      G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel) {
    const bool isTLS = G::levelDataStorage->isTLSSaga;
    SpecialOfferData offer;
    int tier = 0;
    OfferViewData view;
    if (G::specialOfferService->GetNextManagerBundleToOffer(isTLS, offer, tier, -1)) {
      // Once a bundle is on offer the single manager is not tried, even if the bundle's view data
      // cannot be had.
      if (G::offerHandler->GetSpecialOfferViewData(offer, tier, view, false))
        preShopBundlePanel->SetupManagerBundle(view);
    } else if (G::specialOfferService->GetNextManagerToOffer(isTLS, offer) &&
               G::offerHandler->GetSpecialOfferViewData(offer, kManagerOfferTier, view, true)) {
      preShopBundlePanel->SetupManager(0, view);
      preShopBundlePanel->HideOtherManagerPopup(1, false);
    }
  }
  ArrangePreShopPacks();
}

Task<> ShopWindow::SetShopEventBundles() {
  shopPackDictionary.clear();
  std::vector<EventShopBundleView::ViewData> list;
  if (const auto pass = G::spaPassService->TryGetSpaPassShopBundle())
    list.push_back({*pass, EventShopBundleView::EventBundleType::SpaPass});
  // One list feeds the event panels of both shops, and it is empty when there is no pass bundle to
  // sell.
  co_await WhenAll(
      {eventShopBundlePanel->SetUp(this, list, {}, false), eventPreShopBundlePanel->SetUp(this, list, {}, true)});
}

// Each section named by the config is moved to the end in turn, so they finish in config order:
// gems, bundles, coins in the config gives the same on the strip. Siblings that the config does
// not name end up in front of them. Only the first name of a slot picks the section.
void ShopWindow::ArrangeShopPacks() {
  const auto& slots = G::gameConfig->shopPriorityConfig.shopSlotConfig;
  const ShopPrioritySlotData* bundleSlot = nullptr;
  for (const ShopPrioritySlotData& slot : slots) {
    if (slot.slotPriorityData.empty()) continue;
    Ref<SceneObject> section;
    switch (slot.slotPriorityData.front()) {
      // The pointer outlives the loop because it refers to the config's own element. If several
      // slots start with SpaPack, the last one orders the packs.
      case ShopPriorityEnum::SpaPack: section = shopBundlesPanel, bundleSlot = &slot; break;
      case ShopPriorityEnum::GemPack: section = gemShopPanel; break;
      case ShopPriorityEnum::CoinPack: section = coinShopPanel; break;
      case ShopPriorityEnum::EventPack: section = eventBundlesPanel; break;
      case ShopPriorityEnum::ChestShop: section = chestShopPanel; break;
      case ShopPriorityEnum::GoldenCurrency: section = goldenCurrencyPanel; break;
      case ShopPriorityEnum::BingoToken: section = bingoTokenShopPanel; break;
      default: continue;
    }
    if (section) section->SetAsLastSibling();
  }
  if (!bundleSlot) return;
  // Starts at 1, as entry 0 named the section itself. The packs are ordered by the same move to
  // the end, and names that are unregistered or have no object are passed over.
  for (size_t i = 1; i < bundleSlot->slotPriorityData.size(); ++i) {
    const auto found = shopPackDictionary.find(bundleSlot->slotPriorityData[i]);
    if (found != shopPackDictionary.end() && found->second) {
      found->second->SetParent(shopBundlePanel->entryArea, false);
      found->second->SetAsLastSibling();
    }
  }
}

void ShopWindow::ArrangePreShopPacks() {
  const std::array slots{preShopPanelSlot1, preShopPanelSlot2, preShopPanelSlot3};
  std::vector<std::string> shown;
  int slot = 0;
  for (const ShopPrioritySlotData& config : G::gameConfig->shopPriorityConfig.preShopSlotConfig) {
    if (config.slotPriorityData.empty()) continue;
    if (config.slotPriorityData.front() == ShopPriorityEnum::GemPack) {
      // The gem group stands beside the panel slots and uses none of them, so the counter does not
      // move. With gems second in the config, they get sibling index 1 and the next list still
      // fills slot 1.
      preShopPanelSlotGem->Owner()->SetSiblingIndex(slot);
      continue;
    }
    for (const ShopPriorityEnum name : config.slotPriorityData) {
      const auto found = preShopPackDictionary.find(name);
      if (found == preShopPackDictionary.end() || !found->second.packTransform) continue;
      ShopPriorityPack& pack = found->second;
      const bool manager = name == ShopPriorityEnum::ManagerCombo || name == ShopPriorityEnum::ManagerPack;
      // Asked before the pack is switched on below: a manager tile that is off has nothing to
      // offer and must not take the slot, whereas other packs are switched on regardless.
      if (manager && !pack.packTransform->ActiveSelf()) continue;
      pack.packTransform->SetActive(true);
      if (const auto container = SlotContainer(slot, slots)) pack.packTransform->SetParent(container, false);
      shown.push_back(pack.productSkuId);
      // Marks the pack as taken while its entry stays. With lists A, B and then A, C, the first
      // slot takes A and the second passes over it to C.
      pack.packTransform = nullptr;
      break;
    }
    // Counts even when no pack of the list was found, so that slot stays empty and later lists
    // keep their own places.
    ++slot;
  }
  G::gameSupport->trackingHandler->TrackProductViewedShopShort(shown);
}

// The pack waits in the temporary container until ArrangePreShopPacks moves it to a slot, and
// stays there if no list picks it. A second registration under the same name replaces the first.
void ShopWindow::RegisterPreShopPack(ShopPriorityEnum packName, ShopPriorityPack shopPriorityPack) {
  if (shopPriorityPack.packTransform) shopPriorityPack.packTransform->SetParent(preShopTempContainer, false);
  preShopPackDictionary[packName] = std::move(shopPriorityPack);
}

void ShopWindow::RegisterShopPack(ShopPriorityEnum packName, Ref<SceneObject> packTransform) {
  if (packTransform) packTransform->SetParent(bundlePackTempContainer, false);
  shopPackDictionary[packName] = packTransform;
}

// For the full shop the pre-shop is animated out first, so the switch takes hideDurationInSec. The
// entrance is detached, and the call returns before the items are in. ShopMeta is only recorded
// and changes neither panel.
Task<> ShopWindow::SetShop(ShopType type) {
  shopType = type;
  if (type == ShopType::Shop) {
    co_await AnimateHideItems(ShopType::PreShop);
    if (!IsAlive()) co_return;
    shop->SetActive(true);
    preShop->SetActive(false);
    fullShopCanvasGroup->alpha = 1;
    fullShopCanvasGroup->Owner()->SetLocalScale(Vec3(1));
    Detach(AnimateShowItems(ShopType::Shop, 0));
  } else if (type == ShopType::PreShop) {
    shop->SetActive(false);
    preShop->SetActive(true);
    Detach(AnimateShowItems(ShopType::PreShop, 0.1f));
  }
}

Task<> ShopWindow::AnimateShowItems(ShopType type, float addDelayBeforeShow) {
  G::audioPlayer->PlayClip("open_shop");
  if (type == ShopType::ShopMeta) co_return;
  // A copy, so that a rebuild of the lists during the waits below cannot disturb the loop.
  const auto items = type == ShopType::Shop ? fullShopBundleItemTransforms : preShopBundleItemTransforms;
  for (const auto& item : items) {
    item->SetLocalScale(Vec3(0.5f));
    FadeOf(item)->alpha = 0;
  }
  if (items.empty()) co_return;
  const Ref<SceneObject> first = items.front();
  // Ends as well when the first item is gone, as waiting for a destroyed object to become active
  // would never finish.
  co_await Until([first] { return !first || first->ActiveInHierarchy(); });
  co_await Delay(addDelayBeforeShow);
  if (!IsAlive()) co_return;
  for (size_t i = 0; i < items.size(); ++i) {
    const Ref<SceneObject>& item = items[i];
    if (!item) continue;
    // Items enter one after another: at 0.1 seconds per item, the third starts after 0.2.
    const float delay = static_cast<float>(i) * showPerItemDelayInSec;
    // Tweens of an earlier entrance that still run would pull the same scale and alpha against the
    // new ones.
    Tweens::Kill(item);
    Tweens::Kill(FadeOf(item));
    Tweens::Fade(FadeOf(item), 1, showDurationInSec).SetDelay(delay);
    // Two thirds of the time grows the item past its size and one third settles it at 1, so the
    // scaling ends together with the fade.
    Tweens::NewSequence(item)
        .AppendInterval(delay)
        .Append(Tweens::Scale(item, itemsScaleUpValue, showDurationInSec * 2 / 3))
        .Append(Tweens::Scale(item, 1.0f, showDurationInSec / 3));
  }
}

Task<> ShopWindow::AnimateHideItems(ShopType type) {
  const Ref<CanvasGroup> view = type == ShopType::Shop ? fullShopCanvasGroup : preShopCanvasGroup;
  // The fade takes a third of the time that the shrinking does, and the wait covers the longer of
  // the two.
  Tweens::Fade(view, 0, hideDurationInSec / 3);
  Tweens::Scale(view->Owner(), 0.75f, hideDurationInSec);
  co_await Delay(hideDurationInSec);
}

void ShopWindow::UpdateEntryVisuals() {
  freeCashButton->SetVisuals(this);
  const struct {
    ProductType type;
    Ref<SceneObject> root;
    Ref<ShopButtonGroup> group;
  } sections[] = {{ProductType::Coins, coinsObject, _coinsGroup},
                  {ProductType::Gems, gemsObject, _gemsGroup},
                  {ProductType::Chest, chestsObject, _chestsGroup},
                  {ProductType::GoldenCurrency, goldenCurrencyObject, _goldenCurrencyGroup},
                  {ProductType::BingoToken, bingoTokenObject, bingoTokenGroup}};
  for (const auto& section : sections) {
    std::vector<ShopButtonData> list;
    G::shopService->FillShopData(list, section.type);
    // A section without rows is hidden, which also makes the scroll view give 0 as its position.
    TrySetActive(section.root, !list.empty());
    int shown = 0;
    if (section.group) section.group->SetVisuals(list, shown);
  }
  coinsGroupTitle->SetText("&CASH");
  gemsGroupTitle->SetCopyKey("Popup_Store_SpaPass_Gems_Title");
  UpdateSeeMoreNotif();
}

void ShopWindow::SetPreShopEntryVisuals() {
  std::vector<ShopButtonData> list;
  G::shopService->FillPreShopData(list, ProductType::Gems);
  int shown = 0;
  preShopGemsGroup->SetVisuals(list, shown);
  // SetVisuals reports how many rows found a button, and only those count as viewed.
  for (int i = 0; i < shown; ++i)
    G::gameSupport->trackingHandler->TrackProductViewed(list[i].skuId, "icon", "shop_short");
}

// Focus goes first: should moving the strip raise a scroll event at once, OnScrollValueChanged
// could light gems or cash, and the tab asked for must have the last word.
void ShopWindow::UpdateShopTabState(ShopTab tab) {
  _shopScrollView->Focus(tab);
  UpdateTabVisuals(tab);
}

void ShopWindow::UpdateTabVisuals(ShopTab tab) {
  currentTab = tab;
  for (const ShopTabButton& button : shopTabButtons) {
    button.ActivePanel->SetActive(button.ShopTab == tab);
    button.InActivePanel->SetActive(button.ShopTab != tab);
  }
}

// Scrolling moves the highlight between cash and gems only; the other tabs light up when pressed. The section nearer
// the middle of the strip wins, rather than gems once the strip has come as far as them: the coins follow the gems
// here, so that rule would light Gems over the coins, even after a press on Coins.
void ShopWindow::OnScrollValueChanged() {
  const float x = _shopScrollView->Content->AnchoredPosition().x;
  const float toGems = std::abs(x - _shopScrollView->GetPosition(ShopTab::Gems));
  const float toCoins = std::abs(x - _shopScrollView->GetPosition(ShopTab::Coins));
  // A tie goes to gems. With gems at -400 and coins at -1000, the strip at -650 is 250 from gems
  // and 350 from coins, so Gems lights up.
  const ShopTab nearer = toGems <= toCoins ? ShopTab::Gems : ShopTab::Coins;
  if (currentTab != nearer) UpdateTabVisuals(nearer);
}

void ShopWindow::OnSeeMore() {
  G::gameSupport->trackingHandler->TrackEnterShop(ShopType::Shop, TrackingShopOpenSource::see_more_extended_shop);
  Detach(SetShop(ShopType::Shop));
  _shopScrollView->Scroll->SetHorizontalNormalizedPosition(0);
  // Only while the badge stands for adverts and not for a claim that is due. With now at 1000, a
  // next claim at 1500 lets scrolling to the cash retire the badge, while one at 900 keeps it.
  if (seeMoreNotif->ActiveSelf() && G::userData->nextClaimFreeCashTime >= G::time->NowUnixTimeStamp())
    _shopScrollView->waitUntilDragToTarget = true;
}

void ShopWindow::UpdateSeeMoreNotif() {
  const AdTypeData freeCash = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::FreeCash);
  const bool advertLeft =
      !G::rewardedAdHandler->LimitReached(freeCash) && !G::rewardedAdHandler->DailyLimitReached(freeCash);
  // The badge shows when the claim time has passed or an advert is left under both limits. Once
  // hideSeeMorePopup is set, neither brings it back.
  const bool badge = (G::userData->nextClaimFreeCashTime < G::time->NowUnixTimeStamp() || advertLeft) &&
                     !G::shopHandler->hideSeeMorePopup;
  seeMoreNotif->SetActive(badge);
  freeCashButton->SetNotif(badge);
}

// The bubble pops in as the kit's bubbles do, and moves in from the screen's side until it is whole, its tail staying
// over the button.
void ShopWindow::ShowAlert(Vec3 alertStartPos, const std::string& text) {
  textAlert->SetText(text);
  rtAlert->SetPosition(alertStartPos);
  rtAlert->SetActive(true);
  // Closing it at once first lets the bubble pop in anew when a second alert comes while one is
  // still open.
  alertBubble->HideTooltipImmediately();
  alertBubble->ShowTooltip();
  TrySetTrigger(animAlert, "Show");
}

void ShopWindow::ShowParticle(CurrencyType currencyType) {
  const auto flights = G::uiRoot->UIAnimationView.GetWindow();
  if (!flights) return;
  // Coins fly to this window's own counter; other currencies are given no target here.
  Detach(flights->SpawnParticles(currencyType, nullptr,
                                 currencyType == CurrencyType::Coins ? particleTargetCoins : nullptr));
}

void ShopWindow::SetUpFreeDailyGems(const TimedClaimView::Data& data) { _freeDailyGemsView->SetUp(data); }

void ShopWindow::OnClaimFreeDailyGems() { G::shopService->ClaimFreeDailyGems(); }

void ShopWindow::OnClose() {
  closeButton->interactable = false;
  // Copied, not referenced: SetShopOpenReason below overwrites the stored parameter, and
  // ReturnToOpener still needs it.
  const std::any parameter = G::shopService->GetShopOpenParameter();
  const OpenShopReason reason = G::shopService->GetShopOpenReason();
  const int target = G::shopService->GetShopOpenTarget();
  // Cleared before the signal and the callbacks go out, so a shop that one of them opens can set
  // its own reason without losing it here.
  G::shopService->SetShopOpenReason(OpenShopReason::None, {}, 0);

  Detach(Hide());
  F::ShopClosed(reason);
  if (afterShop) afterShop();

  ShopService::ReturnToOpener(reason, parameter, target, "shop");

  if (claimedFreeCash) {
    if (const auto flights = G::uiRoot->UIAnimationView.GetWindow()) flights->StopAnimation();
    // The flying coins are stopped first, then the counter is released to show the real amount,
    // before an advert may cover the screen.
    G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, false);
    G::interstitialAdHandler->TryStartInterstitialFlow("CloseShop", {});
  }
  if (shouldTrackScheduledOffer && scheduledOfferType != ScheduledOfferType::None && !scheduledOfferBought)
    G::gameSupport->trackingHandler->TrackScheduledOfferFailed(scheduledOfferType, "Shop", -1);
}
