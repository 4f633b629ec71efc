/*
 * Runs the station upgrade window from opening to close. SetUp picks the map and its currency,
 * loads upgradeEntryDatas through UpdateEntries and readies the pooled scroller, which draws its
 * cards through GetItemCount and SetCell. A tap on a card goes through OnUpgradeClicked to the
 * upgrade service, while TryFinalizePurchase rebuilds the entries after a purchase. Improved
 * decides between classic cards with a score and simplified cards with a bulk button. SetUp
 * belongs before Show, which draws from the location, map and score target stored there.
 */
#include "meta/upgrades/upgrade_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/level_rows.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_entry_address.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_view_data_comparer.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(UpgradeWindow, UIPopup);

namespace {

constexpr const char* kAddress = "ui/upgrade_window";
constexpr float kAppearStep = 0.04f;
// How long a card that has just reached its top level keeps its place before ResortLater sorts the
// list.
constexpr float kResortDelay = 1.5f;
constexpr float kBulkStep = 0.2f;
constexpr float kScorePerPoint = 0.2f;

// Leaves the level out, so that an entry is still recognised after an upgrade. The location is
// left out too, and OnBulkDone compares it separately.
bool SameGroup(const StationUpgradeAddress& a, const StationUpgradeAddress& b) {
  return a.Type == b.Type && a.Task == b.Task && a.GroupId == b.GroupId;
}

// The top level is found by asking for the next one: level 4 is the last when there is no
// configuration for level 5. The event map's lookup takes no location.
bool IsMaxedAfter(const StationUpgradeAddress& address, int level, bool isTLS) {
  return isTLS ? !G::dbService->GetStationUpgradeConfigFrom_TLS(address.Type, address.Task, address.GroupId, level + 1)
               : !G::dbService->GetStationUpgradeConfigFrom(address.Location, address.Type, address.Task,
                                                            address.GroupId, level + 1);
}

}  // namespace

bool UpgradeWindow::UpgradeWindowTarget::GetKey(const std::string& address, UpgradeWindowTarget& target) {
  // Cleared before parsing, so a failed parse leaves the defaults and nothing from an earlier
  // call.
  target = {};
  const auto entry = UpgradeEntryAddress::Parse(kAddress, address);
  if (!entry) return false;
  target.Tab = entry->station ? UpgradeTab::Stations : UpgradeTab::Assistant;
  target.UpgradeType = entry->UpgradeType;
  target.EntityType = entry->EntityType;
  target.Level = entry->Level;
  target.Selection = SelectionType::Defined;
  return true;
}

bool UpgradeWindow::Improved() const { return G::gameConfig->abTestConfig.showUpgradePopupImprovement; }

void UpgradeWindow::OnCreated() {
  closeButton->onClick.Add(this, &UpgradeWindow::OnCloseButton);
  addGemsButton->onClick.Add(this, [this] {
    // The close is not awaited, so the shop is asked for without waiting for the hide to end.
    Detach(OnClose());
    OnShopClicked(ShopTab::Gems);
  });
  upgradeIndexInfoButton->onClick.Add(this, [] {
    if (G::lobbyUI) Detach(G::lobbyUI->OpenSpaInfographic());
  });
  bulkButton->onClick.Add(this, &UpgradeWindow::OnBulkClicked);
  for (const UpgradeTabButton& tab : tabButtons) {
    // The tab is captured by value, so the handler keeps no reference into tabButtons after the
    // loop.
    tab.Button->onClick.Add(this, [this, which = tab.Tab] { Detach(UpdateShopTabState(which)); });
  }
}

void UpgradeWindow::OnStart() {
  isTLS = G::levelDataStorage->isTLSSaga;
  // Both coin balances are watched at once, and a change is drawn only if its currency fits the
  // map. isTLS is read when the change arrives, so a later SetUp for the other map needs no new
  // watchers.
  const auto coinsOfMap = [this](CurrencyType type) {
    return [this, type](int64_t value) {
      if ((type == CurrencyType::CoinsTLS) == isTLS) RenderCoins(value);
    };
  };
  G::currencyTweens->Watch(CurrencyType::Coins, this, coinsOfMap(CurrencyType::Coins));
  G::currencyTweens->Watch(CurrencyType::CoinsTLS, this, coinsOfMap(CurrencyType::CoinsTLS));
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { RenderGems(gems); });
  G::currencyTweens->ResetAllValues();
  if (energyDisplay) {
    const EnergyService& energy = *G::energyService;
    // An absent refill or infinite-energy time is passed on as a default DateTime.
    energyDisplay->SetUp({.Energy = G::playerCurrencyService->GetCount(CurrencyType::Energy),
                          .MaxEnergy = energy.GetMaxEnergy(),
                          .RefillTime = energy.GetEnergyRefillTime().value_or(DateTime{}),
                          .InfiniteEnergy = energy.GetInfiniteEnergyTime().value_or(DateTime{})});
  }
  bulkCaptionText->SetCopyKey("Test_Start_Screen_Bulk_Upgrade_Button");
}

void UpgradeWindow::OnDestroyed() {
  // Ends a pending ResortLater, which would otherwise wake up for a window that is gone.
  lifetime.Cancel();
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
}

void UpgradeWindow::RenderCoins(int64_t coins) { coinsText->SetText(PrettyString(coins)); }
void UpgradeWindow::RenderGems(int64_t gems) { gemsText->SetText(PrettyString(gems)); }

// Can run repeatedly on one window: the cards and entries are kept for the same location and
// dropped for another. The state is stored before the list is built, because SetCell hands animate
// and isTLS on to the cards.
Task<> UpgradeWindow::SetUp(int location, UpgradeTab upgradeTab, OpenedFrom opened) {
  isTLS = G::levelDataStorage->isTLSSaga;
  // The coins shown are those the prices are in: the event spa's own while its map is on.
  if (coinImage) coinImage->UpdateCashVisuals(/*checkIsTLS=*/true);
  if (bulkCoinImage) bulkCoinImage->UpdateCashVisuals(/*checkIsTLS=*/true);
  if (location != windowLocation) {
    for (const Ref<UpgradeEntryCard>& card : CardsInList()) Destroy(card->Owner());
    upgradeEntryDatas.clear();
    // Sends the code below through Initialize again, now that the old cards are destroyed.
    listInitialised = false;
  }
  animate = true;
  windowLocation = location;
  currentTab = upgradeTab;
  openedFrom = opened;
  purchaseInProgress = false;
  RenderCoins(
      G::currencyTweens->GetOrCreateDisplayValue(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins).Value.Value());
  RenderGems(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value());
  std::exchange(tooltipTokenSource, {}).Cancel();

  // Stays 0 unless the window was opened from a level, and a score of zero or more is never below
  // 0, so no recommendation shows then.
  upgradeTarget = 0;
  if (opened == OpenedFrom::Level || opened == OpenedFrom::LevelRetry || opened == OpenedFrom::LevelTLS) {
    if (const auto level = G::sagaMapService->GetLevelData(G::sagaMapService->levelInfoData)) {
      upgradeTarget = level->upgradeTarget;
    }
  }
  upgradeIndexTooltip->HideTooltipImmediately();
  upgradeIndexText->SetText("");
  for (const Ref<SceneObject>& icon : floatingUpgradeIconPool) {
    icon->SetActive(false);
    icon->SetLocalScale(Vec3(1));
  }

  // Has to be read before UpdateEntries, which replaces the list.
  const bool wasEmpty = upgradeEntryDatas.empty();
  hasRecomended = UpdateEntries(currentTab, true);
  if (!wasEmpty && listInitialised) {
    pooledList->Focus(focusIndex);
  } else {
    // The template is chosen only on this path, so a list that is kept also keeps its kind of
    // card.
    pooledList->PrototypeCell = Improved() ? simplifiedEntryTemplate : classicEntryTemplate;
    co_await pooledList->Initialize(this);
    // The window can be destroyed during the wait, and its members must not be touched after that.
    if (!IsAlive()) co_return;
    listInitialised = true;
    pooledList->Focus(focusIndex);
  }
  // Stops the sequence of an earlier SetUp, so that two do not animate the cards at once. The
  // exchange leaves a fresh source, from which the next line takes its token.
  std::exchange(animationTokenSource, {}).Cancel();
  Detach(AppearSequence(animationTokenSource.Token()));
  co_await UpdateShopTabState(currentTab);

  // Cards bound from here on, such as those refreshed after a purchase, no longer get the opening
  // animation.
  animate = false;
  closeButtonText->SetText(Zoq::Copy()->GetCopy("Popup Upgrade Button Back"));
  tipText->SetText(Zoq::Copy()->GetCopy("Popup Upgrade Desc Use Gems"));
  boughtUpgrade = false;
}

// Only the stations' tab has entries. A list that keeps its order hands each entry the place it had on screen.
bool UpgradeWindow::UpdateEntries(UpgradeTab upgradeTab, bool doSort) {
  // Remains 0 when the tab has no entries or the service names no entry to focus.
  focusIndex = 0;
  if (upgradeTab != UpgradeTab::Stations) return false;
  UpgradeEntries fresh;
  int focus = 0;
  G::upgradeService->FillStationUpgradeEntryViews(fresh, focus, windowLocation, isTLS);
  // Held by pointer, because the service's index refers to the unsorted list and loses its meaning
  // once the entries move. An index out of range gives no focus.
  const std::shared_ptr<UpgradeEntryViewData> focused =
      focus >= 0 && focus < std::ssize(fresh) ? fresh[focus] : nullptr;
  // Old places are carried over only while the number of entries is unchanged. Otherwise the fresh
  // entries keep the PrevSortIndex they came with.
  if (fresh.size() == upgradeEntryDatas.size()) {
    for (const auto& old : upgradeEntryDatas) {
      const auto same =
          std::ranges::find_if(fresh, [&](const auto& entry) { return SameGroup(entry->Address, old->Address); });
      if (same != fresh.end()) (*same)->PrevSortIndex = old->PrevSortIndex;
    }
  }
  upgradeEntryDatas = std::move(fresh);
  if (doSort) {
    UpgradeViewDataComparer::Instance().Sort(upgradeEntryDatas);
    if (Improved()) {
      // The loop walks a copy because it moves entries within the real list. Each unlocked tool
      // station below its top level goes to the very front, so these end up in reverse of their
      // sorted order: T1, A, T2 becomes T2, T1, A.
      const UpgradeEntries sorted = upgradeEntryDatas;
      for (const auto& entry : sorted) {
        if (entry->Locked || entry->Address.Level >= entry->MaxLevel ||
            !G::customerStatusManager->IsToolStation(entry->Address.Type)) {
          continue;
        }
        std::erase(upgradeEntryDatas, entry);
        upgradeEntryDatas.insert(upgradeEntryDatas.begin(), entry);
      }
    }
  } else {
    // Ignores what the purchase changed in the ranking and puts each entry back where it stood.
    std::ranges::stable_sort(upgradeEntryDatas, {}, &UpgradeEntryViewData::PrevSortIndex);
  }
  for (int i = 0; i < std::ssize(upgradeEntryDatas); ++i) {
    const auto& entry = upgradeEntryDatas[i];
    // Finds the focused entry again at its new place; should several entries match, the last one
    // wins.
    if (focused && entry->SortId == focused->SortId && entry->Address.Task == focused->Address.Task &&
        entry->Address.GroupId == focused->Address.GroupId) {
      focusIndex = i;
    }
    // This is the place that the next call without sorting restores.
    entry->PrevSortIndex = i;
  }
  // SetUp stores this answer as hasRecomended, which OnShopClicked passes on. The calls made after
  // a purchase ignore it.
  return std::ranges::any_of(upgradeEntryDatas, &UpgradeEntryViewData::Recommended);
}

// Fills a scroller's cell with the entry at the index. A cell of another kind, or an index outside
// the entries, is left untouched.
void UpgradeWindow::SetCell(Ref<ICell> cell, int index) {
  const auto card = cell.As<UpgradeEntryCard>();
  if (!card || index < 0 || index >= std::ssize(upgradeEntryDatas)) return;
  // The card keeps the callback and may call it late, so the window is held by a reference that is
  // tested before use.
  const Ref<UpgradeWindow> self = this;
  card->SetState(
      upgradeEntryDatas[index],
      [self](int at, bool recommended, std::function<void(bool)> success) {
        if (self) self->OnUpgradeClicked(at, recommended, std::move(success));
      },
      index, animate, isTLS);
}

// Covers the scroller's active cells only, so callers must cope with an entry that has no card at
// the moment.
std::vector<Ref<UpgradeEntryCard>> UpgradeWindow::CardsInList() const {
  std::vector<Ref<UpgradeEntryCard>> cards;
  for (const auto& cell : pooledList->GetActiveCells()) {
    if (const auto card = cell.As<UpgradeEntryCard>()) cards.push_back(card);
  }
  return cards;
}

Task<bool> UpgradeWindow::Show() {
  const bool shown = co_await UIPopup::Show();
  if (!IsAlive()) co_return shown;
  if (shown) {
    G::tutorialAgentRegistry->Register(Ref<Object>(this));
    CurrencyDisplayValue& coins =
        G::currencyTweens->GetOrCreateDisplayValue(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins);
    // A freeze on the shown coins is lifted for the visit and remembered, so that Hide can put it
    // back.
    freezeStateOnEnter = coins.DisplayFrozen.Value();
    if (freezeStateOnEnter) G::currencyTweens->FreezeDisplayValue(coins.CurrencyType, false);
  }
  // Both displays are refreshed even when the base class reports that the popup was not shown.
  UpdateUpgradeIndexDisplay();
  UpdateBulkUpgradeButtonVisual();
  co_return shown;
}

Task<bool> UpgradeWindow::Hide() {
  const bool hidden = co_await UIPopup::Hide();
  // A hide that did not happen leaves the tutorial registration and the thawed balance as they
  // are, since the window is still in use.
  if (!hidden || !IsAlive()) co_return hidden;
  co_await NextFrame();
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  if (freezeStateOnEnter) {
    G::currencyTweens->FreezeDisplayValue(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins, true);
  }
  if (G::sceneLoader->StageType == StageType::Lobby && G::sagaMapWindow)
    G::sagaMapWindow->RefreshSpaButtonUpgradeIconsAnimation();
  co_return hidden;
}

// Animates the cards one after another: three cards start after 0.04, 0.08 and 0.12. A newer SetUp
// cancels the token, and the sequence then ends quietly where it is.
Task<> UpgradeWindow::AppearSequence(CancellationToken token) {
  try {
    co_await CommonAsyncTasks::Delay(kAppearStep, token);
    if (!IsAlive()) co_return;
    auto cards = CardsInList();
    // Sorted by index so that the animation follows the list's order, whatever order the scroller
    // returns its cells in.
    std::ranges::stable_sort(cards, {}, [](const Ref<UpgradeEntryCard>& card) { return card->GetIndex(); });
    for (const Ref<UpgradeEntryCard>& card : cards) {
      // A card may have been destroyed during the previous delay.
      if (card) card->PlayAppearAnimation();
      co_await CommonAsyncTasks::Delay(kAppearStep, token);
    }
  } catch (const Cancelled&) {
  }
}

// Only stations have upgrades. The assistants' tab hides the stations' cards, which stay built for their own tab, and
// says in their place that there is nothing to upgrade there rather than showing an empty page.
Task<> UpgradeWindow::UpdateShopTabState(UpgradeTab tab) {
  currentTab = tab;
  for (const UpgradeTabButton& button : tabButtons) {
    button.ActivePanel->SetActive(button.Tab == tab);
    button.InActivePanel->SetActive(button.Tab != tab);
  }
  listContainer->SetActive(tab == UpgradeTab::Stations);
  assistantsNote->SetActive(tab == UpgradeTab::Assistant);
  co_return;
}

void UpgradeWindow::OnUpgradeClicked(int index, bool isRecommended, std::function<void(bool)> purchaseSuccess) {
  // Taps are dropped while a purchase is being finished, which includes the pause before a maxed
  // card moves.
  if (purchaseInProgress || index < 0 || index >= std::ssize(upgradeEntryDatas)) return;
  // The shared pointer is copied on purpose: a purchase can replace upgradeEntryDatas through
  // UpdateEntries, and the address below refers into this entry.
  const auto entry = upgradeEntryDatas[index];
  if (entry->Locked || entry->UpgradeType != UpgradeType::IncreaseLevel) return;
  const StationUpgradeAddress& address = entry->Address;
  if (G::upgradeService->TryUpgradeStation(windowLocation, isRecommended, address.Type, address.Task, address.GroupId,
                                           std::move(purchaseSuccess), openedFrom, false, false)) {
    // Tracked only when the service accepted the upgrade. False marks a single upgrade, and
    // OnBulkConfirmed passes true.
    G::gameSupport->trackingHandler->TrackClickUpgrade(false);
  }
}

// A purchase always rebuilds the stations' cards, whatever tab shows, so that no card keeps an old price.
void UpgradeWindow::TryFinalizePurchase(int location, StationType station, StationTaskType task, int groupId,
                                        std::function<void(bool)> purchaseSuccess, bool isBulkUpgrade) {
  purchaseInProgress = true;
  const GroupData* group = G::upgradeService->GetStationGroupUpgrade(location, station, task, groupId, isTLS);
  // The level is 0 here because IsMaxedAfter takes it as an argument of its own.
  const StationUpgradeAddress address{groupId, 0, location, task, station};
  // A group that the service does not return counts as maxed.
  const bool maxed = !group || IsMaxedAfter(address, group->Level, isTLS);
  // Told before the entries are rebuilt, while the card still stands at its old place in the list.
  if (purchaseSuccess) purchaseSuccess(maxed);
  if (isTLS) {
    G::sagaMapService->UpdateLastLocationUpgradeIndex_TLS();
  } else {
    G::sagaMapService->UpdateLastLocationUpgradeIndex(location);
  }
  // Only a single purchase that reaches the top level keeps the old order for now, so the card
  // does not jump away under its own animation. A bulk purchase, or a level below the top, sorts
  // at once.
  const bool sorted = !(maxed && !isBulkUpgrade);
  UpdateEntries(UpgradeTab::Stations, sorted);
  pooledList->RefreshData();
  if (sorted) {
    purchaseInProgress = false;
  } else {
    // purchaseInProgress stays set until this task has sorted the list.
    Detach(ResortLater(lifetime.Token()));
  }
  boughtUpgrade = true;
}

// Sorts the list after the pause and lets taps through again. When the window is destroyed first,
// the cancelled wait ends the task without touching it.
Task<> UpgradeWindow::ResortLater(CancellationToken token) {
  try {
    co_await CommonAsyncTasks::Delay(kResortDelay, token);
  } catch (const Cancelled&) {
    co_return;
  }
  if (!IsAlive()) co_return;
  UpdateEntries(UpgradeTab::Stations, true);
  // Set after UpdateEntries, which creates new entries, and before RefreshData, which binds them
  // to the cards.
  for (const auto& entry : upgradeEntryDatas) entry->ForceAnimateAppeared = true;
  pooledList->RefreshData();
  purchaseInProgress = false;
}

int UpgradeWindow::StoredUpgradeIndex() const {
  return isTLS ? G::sagaMapService->lastTLSUpgradeIndex : G::sagaMapService->lastLocationOpenUpgradeIndex;
}

// Applies to the classic look only. With a target of 15, a score of 12 shows the tooltip naming
// 15, and a score of 15 hides it.
void UpgradeWindow::UpdateUpgradeIndexDisplay() {
  upgradeScoreRoot->SetActive(!Improved());
  if (Improved()) return;
  currentUpgradeScore = StoredUpgradeIndex();
  upgradeIndexText->SetText(PrettyString(currentUpgradeScore));
  if (currentUpgradeScore < upgradeTarget) {
    upgradeIndexTooltipText->SetText(
        Replace(Zoq::Copy()->GetCopy("Popup_Ugrade_Index_Recommendation"), "{0}", PrettyString(upgradeTarget)));
    upgradeIndexTooltip->ShowTooltip();
  } else {
    upgradeIndexTooltip->HideTooltip(true);
  }
}

void UpgradeWindow::OnStationUpgradeScoreIncreased(Ref<UpgradeEntryCard> view) {
  if (Improved() || !view || !view->ViewData()) return;
  const int amount = view->ViewData()->upgradeScoreIncrease;
  // The flying icons are optional: without the animation view the score still counts up.
  if (const auto flights = G::uiRoot->UIAnimationView.GetWindow()) {
    flights->SpawnSpecialParticles(SpecialParticleType::Upgrade, view->BuyButton()->Owner(), scoreIconTarget, -1, false,
                                   amount);
  }
  Detach(CountUpScore(amount));
}

// Counts the displayed score up to the stored one after a short wait, then redraws it.
Task<> UpgradeWindow::CountUpScore(int amount) {
  co_await CommonAsyncTasks::Delay(1);
  if (!IsAlive()) co_return;
  const Ref<UpgradeWindow> self = this;
  // The amount sets only the length of the count, 10 points giving 10 * 0.2 = 2. The end value is
  // the stored index as it is when the count starts.
  co_await Tweens::Value(this, static_cast<float>(currentUpgradeScore), static_cast<float>(StoredUpgradeIndex()),
                         static_cast<float>(amount) * kScorePerPoint, [self](float value) {
                           if (!self) return;
                           // Written at every step, so that another count starts from the number
                           // on screen rather than jumping.
                           self->currentUpgradeScore = static_cast<int>(value);
                           self->upgradeIndexText->SetText(PrettyString(self->currentUpgradeScore));
                         });
  if (!IsAlive()) co_return;
  // Puts the exact stored score on screen and decides again whether the recommendation still
  // applies.
  UpdateUpgradeIndexDisplay();
  if (G::audioPlayer) G::audioPlayer->PlayClip(AudioType::SFX_CurrencyGoesIntoHUD);
}

// Shows what is affordable at this moment, so it must run again whenever coins or levels change.
void UpgradeWindow::UpdateBulkUpgradeButtonVisual() {
  bulkRoot->SetActive(Improved());
  if (!Improved()) return;
  const auto list = G::upgradeService->GetAffordableUpgradeList(windowLocation, isTLS);
  const int64_t total = G::upgradeService->GetUpgradeListPriceCoinsTotal(list, isTLS);
  bulkPriceText->SetText(PrettyString(total, 1000));
  bulkCountText->SetText(std::to_string(list.size()));
  bulkInactiveLook->SetActive(total == 0);
  bulkCountBadge->SetActive(!list.empty());
  // Follows the total price: with nothing to pay for, the button cannot be pressed and wears its
  // inactive look.
  bulkButton->interactable = total > 0;
}

void UpgradeWindow::OnBulkClicked() {
  const Ref<UpgradeWindow> self = this;
  G::uiRoot->ShowSmartUpgradeConfirmPopup(G::upgradeService->GetAffordableUpgradeList(windowLocation, isTLS), [self] {
    if (self) self->OnBulkConfirmed();
  });
}

// Asks for the affordable list again instead of reusing the one shown in the popup, since the
// balance or the levels may have changed while it was open.
void UpgradeWindow::OnBulkConfirmed() {
  const Ref<UpgradeWindow> self = this;
  G::upgradeService->UpgradeStationFromList(
      G::upgradeService->GetAffordableUpgradeList(windowLocation, isTLS),
      [self](const std::vector<StationUpgradeAddress>& list) {
        if (self) self->OnBulkDone(list);
      },
      openedFrom);
  UpdateBulkUpgradeButtonVisual();
  G::gameSupport->trackingHandler->TrackClickUpgrade(true);
}

// Plays the purchase on the cards of the upgraded groups. An upgraded entry without an active card
// is passed over.
void UpgradeWindow::OnBulkDone(const std::vector<StationUpgradeAddress>& list) {
  const auto cards = CardsInList();
  std::vector<StationUpgradeAddress> walked;
  for (int i = 0; i < std::ssize(list); ++i) {
    const StationUpgradeAddress& step = list[i];
    // In the improved look a group listed several times animates its card once, at its first step;
    // the classic look reports each step.
    if (Improved() && std::ranges::any_of(walked, [&](const auto& seen) { return SameGroup(seen, step); })) continue;
    walked.push_back(step);
    const auto card = std::ranges::find_if(cards, [&](const Ref<UpgradeEntryCard>& view) {
      const auto& shown = view->ViewData();
      // The location is compared on the ordinary maps only; on the event map the group alone
      // identifies the card.
      return shown && SameGroup(shown->Address, step) && (isTLS || shown->Address.Location == step.Location);
    });
    if (card == cards.end()) continue;
    const bool maxed = IsMaxedAfter(step, step.Level, isTLS);
    if (!Improved()) {
      (*card)->OnPurchaseSuccess(maxed);
      continue;
    }
    const Ref<UpgradeEntryCard> view = *card;
    // The delay follows the position in the list, skipped steps included: in A, A, B the card of B
    // starts at 2 * 0.2 = 0.4. The card is tested again because it may be gone by then.
    Detach(CommonAsyncTasks::DelayAction(static_cast<float>(i) * kBulkStep, [view, maxed] {
      if (view) view->OnPurchaseSuccess(maxed);
    }));
  }
}

// Brings back the pre-level popup that the player came from, then closes this window. From other
// places it only closes.
Task<> UpgradeWindow::OnCloseButton() {
  switch (openedFrom) {
    case OpenedFrom::Level:
      Detach(G::sagaMapHandler->OpenPreLevelPopupFlow(G::sagaMapService->levelInfoData, Boost::None, true));
      break;
    case OpenedFrom::LevelRetry:
      if (const auto result = G::levelFinishedWindowFactory->window) result->OpenPreLevelPopup(false);
      break;
    case OpenedFrom::LevelTLS: F::ReshowTLSPreLevel(); break;
    default: break;
  }
  co_await OnClose();
}

Task<> UpgradeWindow::OnClose() {
  // An interstitial is tried only if something was bought since the last SetUp.
  if (boughtUpgrade) G::interstitialAdHandler->TryStartInterstitialFlow("CloseUpgradeMenu", [] {});
  co_await Hide();
  // Sent after Hide has been awaited, so listeners hear of the close once hiding is over.
  F::UpgradeClose();
}

void UpgradeWindow::OnShopClicked(ShopTab shopTab) {
  F::OpenShop(shopTab, ShopSource::Gem, TrackingShopOpenSource::upgrade_top_bar, OpenShopReason::Upgrade, {},
              openedFrom, false, windowLocation, ShopType::PreShop, hasRecomended);
}

// Accepts the window's own address, three fixed parts and whatever GetKey can parse. It answers
// for the form of the address only, so GetTarget may still find nothing to point at.
bool UpgradeWindow::CanMatch(const std::string& address) const {
  UpgradeWindowTarget target;
  return address == kAddress || address == "ui/upgrade_window/close" || address == "ui/upgrade_window/bulk" ||
         address == "ui/upgrade_window/station/focus" || UpgradeWindowTarget::GetKey(address, target);
}

// Answers for the window's bare address only; the address of a part gives false even while the
// window is open.
bool UpgradeWindow::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> UpgradeWindow::GetTarget(std::string address) {
  if (address == "ui/upgrade_window/close") co_return closeButton->Owner()->Parent();
  if (address == "ui/upgrade_window/bulk") co_return bulkButton->Owner();
  if (address == "ui/upgrade_window/station/focus") {
    // The station cards are hidden on the other tab, so there is nothing to highlight.
    if (currentTab != UpgradeTab::Stations) co_return nullptr;
    for (const Ref<UpgradeEntryCard>& card : CardsInList()) {
      if (card.As<UpgradeEntryView>() && card->GetIndex() == focusIndex) co_return card->TutorialHighlight();
    }
    co_return nullptr;
  }
  UpgradeWindowTarget target;
  if (!UpgradeWindowTarget::GetKey(address, target)) co_return nullptr;
  // An entry on another tab cannot be pointed at yet, so the tutorial gets that tab's button
  // first.
  if (target.Tab != currentTab) {
    for (const UpgradeTabButton& button : tabButtons) {
      if (button.Tab == target.Tab) co_return button.Button->Owner();
    }
  }
  if (target.Tab != UpgradeTab::Stations) co_return nullptr;
  for (const Ref<UpgradeEntryCard>& card : CardsInList()) {
    // Only active cards are searched, so an entry without one gives null.
    if (card->IsTarget(target.UpgradeType, target.Level, target.EntityType)) co_return card->TutorialHighlight();
  }
  co_return nullptr;
}
