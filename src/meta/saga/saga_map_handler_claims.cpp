// Claiming chests, spas and gift boxes. Input is blocked throughout, except while a window waits for the player.
#include "meta/saga/saga_map_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/db/saga_rows.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/blocking_flow.h"
#include "meta/saga/chapter_reward_window.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/item_part_completed_window.h"
#include "meta/saga/item_part_data.h"
#include "meta/saga/item_part_service.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/map_chest_window.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "meta/saga/saga_map_spa_location_locked.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/opened_from.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"

namespace {

using Rewards = std::vector<PlayerCurrencyContainer>;

constexpr int kNothingClaimed = -1;
constexpr std::string_view kSpaFlow = "Spa claim flow";

// Pauses, in seconds.
constexpr float kKeyFlightLead = 1;
constexpr float kLookAtSpa = 0.8f;
constexpr float kCelebration = 3;
constexpr float kBeforePendingChest = 3;
constexpr float kBeforeLevelPins = 0.5f;
constexpr float kBeforeReturn = 1;
constexpr float kBeforeNextLevel = 1.5f;
constexpr float kLookAtNextLevel = 0.5f;

struct IconLook {
  CurrencyDisplayShape shape;
  float imageSize;
  float fontSize;
  Vec2 textBox;
};
constexpr IconLook kChestClaimIcons{CurrencyDisplayShape::BelowGlow, 230, 65, {200, 100}};
constexpr IconLook kChestPreviewIcons{CurrencyDisplayShape::Overlay, 110, 44, {100, 50}};
constexpr IconLook kSpaIcons{CurrencyDisplayShape::Overlay, 150, 40, {150, 60}};

SagaMapService& Saga() { return *G::sagaMapService; }
TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

std::vector<CurrencyDisplayData> Icons(const Rewards& rewards, const IconLook& look) {
  return ConvertContainersToDisplay(rewards, {.SagaMapId = Saga().sagaMapId,
                                              .displayShape = look.shape,
                                              .imageSize = Vec2(look.imageSize),
                                              .fontSize = look.fontSize,
                                              .fontColor = Color{1, 1, 1, 1},
                                              .fontOffset = Vec2(0),
                                              .fontRectSize = look.textBox});
}

std::vector<PlayerCurrency> ItemsOf(const Rewards& rewards) {
  std::vector<PlayerCurrency> items;
  for (const PlayerCurrencyContainer& container : rewards) {
    items.insert(items.end(), container.Items.begin(), container.Items.end());
  }
  return items;
}

bool HasCounter(const PlayerCurrency& item) {
  return item.type == CurrencyType::Coins || item.type == CurrencyType::Gems;
}

// The counters keep their old amounts until the rewards fly in.
void FreezeCounters(const Rewards& rewards) {
  for (const PlayerCurrency& item : ItemsOf(rewards)) {
    if (HasCounter(item)) G::currencyTweens->FreezeDisplayValue(item.type, true);
  }
}

// Each map keeps a purse of its own, and coins are paid into the one shown. A spa's claim window may still be open when
// the player has gone back to the map before: its coins go straight into its own map's purse, and the rest as usual.
Rewards CoinsPaidToOwnMap(Rewards rewards, int mapId) {
  if (mapId == Saga().sagaMapId) return rewards;
  for (PlayerCurrencyContainer& container : rewards) {
    std::erase_if(container.Items, [mapId](const PlayerCurrency& item) {
      if (item.type != CurrencyType::Coins) return false;
      Saga().SetMapCash(mapId, Saga().GetMapCash(mapId) + item.count);
      return true;
    });
  }
  return rewards;
}

// A chest that stands for the next spa is claimed without a window.
bool StandsForSpa(const Rewards& rewards) {
  return std::ranges::count(ItemsOf(rewards), CurrencyType::NextSpaIcon, &PlayerCurrency::type) > 0;
}

// The blocker is a switch that a map change or a window lowers as well, so the player may have opened a window of their
// own meanwhile. A claim waits for the player to close it, with the map free to do so, and then blocks the map again.
Task<> AfterThePlayersWindows(std::string_view label) {
  if (!G::popupHandler->HasAnyOpenPopups()) co_return;
  F::BlockInput(false, false, label);
  co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
  F::BlockInput(true, false, label);
}

// Runs the flow unless it is running already. However it ends, the player gets the map back.
Task<> RunAlone(bool* running, std::string_view label, std::function<Task<>()> flow) {
  if (std::exchange(*running, true)) co_return;
  F::BlockInput(true, false, label);
  std::exception_ptr failure;
  try {
    co_await flow();
  } catch (...) {
    failure = std::current_exception();
  }
  *running = false;
  F::BlockInput(false, false, label);
  if (failure) std::rethrow_exception(failure);
}

Task<> LetPlayerClose(const IUIWindow* window) {
  F::BlockInput(false);
  co_await window->WaitForWindowClose();
  F::BlockInput(true);
}

Task<> FocusOnPin(Ref<SagaMapSpaView> pin) {
  return G::sagaMapWindow->mapScroller->FocusOnElement(pin->Owner(), G::sagaMapWindow->focusTime, 0, false);
}

Task<> ReturnToReachedLevel(float pause) {
  const LevelInfoData reached = Saga().GetMaxCompletedLevel();
  F::BlockInput(true);
  co_await Delay(pause);
  co_await F::SagaMapFocusOnLevelAsync(reached);
}

}  // namespace

Task<> SagaMapHandler::TryMapChestClaimFlow(int chestId) {
  return RunAlone(&isShowingMapChestClaimFlow, "Saga Map Chest claim flow", [=, this] { return ChestFlow(chestId); });
}

Task<> SagaMapHandler::ChestFlow(int chestId) {
  const bool claimsChest = Saga().HasKeysForChest(chestId);
  const int nextSpaId = G::userData->Progress.SageLocationClaimedId + 1;
  const bool unlocksSpa = Saga().GetTotalChestKeysEarned() >= Saga().GetSpaKeyTarget(nextSpaId);
  // The spa that the chest earns on this map is claimed in this flow. Once the chest is claimed the spa's pin shows it
  // claimable and Play leads to its claim: a spa's flow begun meanwhile would open the same claim once more after
  // this one, for a spa claimed already.
  const struct Bringing {
    int& spa;
    Bringing(int& brought, int spaId) : spa(brought = spaId) {}
    ~Bringing() { spa = 0; }
  } bringing(spaClaimOfChestFlow, unlocksSpa && Saga().IsSpaInCurrentMap(nextSpaId) ? nextSpaId : 0);

  if (claimsChest) {
    co_await OpenSagaChestClaim(chestId);
    co_await LetPlayerClose(&G::uiRoot->MapChestClaim);
    if (const auto chest = unlocksSpa ? G::sagaMapWindow->GetChestView(chestId) : nullptr) {
      co_await G::sagaMapWindow->FocusOnLevel(Saga().GetMaxCompletedLevel());
      if (chest) co_await chest->PlayOpenAnim();
    }
    F::SagaMapUpdated(kNothingClaimed, chestId);
  }

  if (unlocksSpa && !Saga().IsSpaInCurrentMap(nextSpaId)) {
    F::BlockInput(false);
    co_await F::SagaMapClaimLocation(Saga().LastLevelCompleted);
    co_return co_await ReturnToReachedLevel(kBeforeReturn);
  }
  if (unlocksSpa) {
    co_await UnlockSpa(nextSpaId);
    co_await IntroduceSpa(nextSpaId, claimsChest ? chestId : kNothingClaimed);
  }
  if (claimsChest) Detach(AnimateLevelNodes(nextSpaId, kBeforeLevelPins));
  co_await TryAfterClaimOpenLevel();
}

Task<> SagaMapHandler::TrySpaLocationClaimFlow(int spaId) {
  if (spaId == spaClaimOfChestFlow) return {};
  return RunAlone(&isShowingSpaLocationClaimFlow, kSpaFlow, [=, this] { return SpaFlow(spaId); });
}

Task<> SagaMapHandler::SpaFlow(int spaId) {
  int chestClaimed = kNothingClaimed;
  if (Saga().IsCurrentChestClaimable()) {
    chestClaimed = G::userData->Progress.SagaChestClaimedId + 1;
    co_await Delay(kBeforePendingChest);
    co_await AfterThePlayersWindows(kSpaFlow);
    co_await OpenSagaChestClaim(chestClaimed);
    co_await LetPlayerClose(&G::uiRoot->MapChestClaim);
    F::SagaMapUpdated(kNothingClaimed, chestClaimed);
  }

  if (Saga().GetTotalChestKeysEarned() >= Saga().GetSpaKeyTarget(spaId)) {
    const bool celebrated = co_await UnlockSpa(spaId);
    if (!celebrated) co_await AnimateSpaUnlock(spaId);
    co_await IntroduceSpa(spaId, chestClaimed);
    Detach(AnimateLevelNodes(G::userData->Progress.SageLocationClaimedId + 1, kBeforeLevelPins));
  }
  co_await ReturnToReachedLevel(kBeforeReturn);
}

// The player claims the spa inside the window. False when the map had no pin to celebrate on.
Task<bool> SagaMapHandler::UnlockSpa(int spaId) {
  const Ref<SagaMapSpaView> pin = Saga().GetSpaButton(spaId);
  const bool celebrates = static_cast<bool>(pin);
  co_await AfterThePlayersWindows(kSpaFlow);
  if (celebrates) co_await CelebrateSpa(spaId, pin);
  co_await AfterThePlayersWindows(kSpaFlow);
  co_await OpenSpaLocationClaim(spaId);
  F::BlockInput(false);
  co_await G::uiRoot->SpaLocationClaim.WaitForWindowClose();
  if (pin) pin->ShowUnlockSpaCharacter(false);
  co_return celebrates;
}

// A reload of the lobby may take the pin away during any of the waits.
Task<> SagaMapHandler::CelebrateSpa(int spaId, Ref<SagaMapSpaView> pin) {
  Detach(F::SagaMapClaimSpa(Saga().LastLevelCompleted, pin));
  co_await Delay(kKeyFlightLead);
  F::BlockInput(true);
  if (pin) co_await FocusOnPin(pin);
  co_await Delay(kLookAtSpa);
  co_await AnimateSpaUnlock(spaId);
  if (!pin) co_return;
  pin->ShowUnlockSpaCharacter(true);
  pin->ShowUnlockedSpaView();
  co_await Delay(kCelebration);
}

Task<> SagaMapHandler::IntroduceSpa(int spaId, int chestClaimed) {
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::NewSpaIntro);
  F::SagaMapUpdated(spaId, chestClaimed);
}

Task<> SagaMapHandler::TryNewWorldSpaClaim() {
  if (Saga().IsCurrentMapFirstSpaClaimed()) return {};
  return TrySpaLocationClaimFlow(G::userData->Progress.SageLocationClaimedId + 1);
}

Task<> SagaMapHandler::TryAfterClaimOpenLevel() {
  const LevelInfoData reached = Saga().GetMaxCompletedLevel();
  co_await ReturnToReachedLevel(kBeforeNextLevel);
  co_await Delay(kLookAtNextLevel);
  F::BlockInput(false);
  OnLevelClicked(reached);
}

Task<> SagaMapHandler::OpenSagaChestClaim(int chestId) {
  const auto window = G::uiRoot->MapChestClaim.GetWindow();
  ClaimChest(chestId);
  std::optional<std::vector<CurrencyDisplayData>> claim = ChestClaimViewOf(chestId);
  if (!claim) co_return;
  co_await window->SetUp(std::move(*claim), false);
  Detach(window->Show());
  Tracking().TrackClaimMapChestReward(true, Saga().GetSagaMapChestRewards(chestId));
}

std::optional<std::vector<CurrencyDisplayData>> SagaMapHandler::ChestClaimViewOf(int chestId) {
  const Rewards rewards = Saga().GetSagaMapChestRewards(chestId);
  if (StandsForSpa(rewards)) return std::nullopt;
  return Icons(rewards, kChestClaimIcons);
}

// A claim's mark and all its goods reach the disk in one write: each currency paid would otherwise save the record by
// itself, so that a kill between two of them left the chest claimed and part of it unpaid, and the claim's frame
// paid for a durable write per currency.
void SagaMapHandler::ClaimChest(int chestId) {
  if (Saga().IsChestClaimed(chestId)) return;
  const SaveBatch batch;
  G::userData->Progress.SagaChestClaimedId = chestId;
  const Rewards rewards = Saga().GetSagaMapChestRewards(chestId);
  // Without a window nothing flies, and a frozen counter would stay so.
  if (!StandsForSpa(rewards)) FreezeCounters(rewards);
  G::playerCurrencyService->TryDeposit(rewards, CurrencyOperationContext::SagaMapClaim(chestId));
  G::Save(true);
  Saga().CalculateFocusLevel();
}

Task<> SagaMapHandler::OpenSpaLocationClaim(int spaId) {
  const auto window = G::uiRoot->SpaLocationClaim.GetWindow();
  co_await window->SetUp(SpaClaimViewOf(spaId));
  Detach(window->Show());
}

SagaMapSpaLocationClaim::ViewData SagaMapHandler::SpaClaimViewOf(int spaId) {
  return {.SpaId = spaId, .Currencies = Icons(Saga().GetMapSpaLocationRewards(spaId), kSpaIcons)};
}

void SagaMapHandler::ClaimSpaLocation(int spaId) {
  if (Saga().IsSpaLocationClaimed(spaId)) return;
  const SaveBatch batch;
  Tracking().TrackCompleteSpa(spaId - 1);
  G::userData->Progress.SageLocationClaimedId = spaId;
  G::collectionBookManager->UpdateVIPUnlockProgress(VIPUnlockType::ReachSpa, spaId, true);
  const Rewards rewards = Saga().GetMapSpaLocationRewards(spaId);
  G::playerCurrencyService->TryDeposit(CoinsPaidToOwnMap(rewards, Saga().GetMapId(spaId)),
                                       CurrencyOperationContext::SagaMapClaim(spaId));
  Tracking().TrackUnlockNewSpa(spaId, rewards);
  G::Save(true);
  Saga().CalculateFocusLevel();
}

Task<> SagaMapHandler::AnimateSpaUnlock(int spaId) {
  const Ref<SagaMapSpaView> pin = Saga().GetSpaButton(spaId);
  if (!pin) co_return;
  F::BlockInput(true, false, "AnimateSpaUnlock");
  co_await FocusOnPin(pin);
  if (pin) co_await pin->AnimateSpaUnlocked();
  F::BlockInput(false, false, "AnimateSpaUnlock");
}

Task<> SagaMapHandler::AnimateLevelNodes(int claimSpaId, float showDelay) {
  const int count = Saga().GetSagaMapChestTarget(claimSpaId + 1);
  G::sagaMapWindow->HideLevelViews(count);
  co_await Delay(showDelay);
  co_await EndOfFrame();
  co_await G::sagaMapWindow->AnimateLevelViews(count);
}

Task<> SagaMapHandler::OpenMapChest(int chestId) {
  const auto window = G::uiRoot->MapChestWindow.GetWindow();
  co_await window->SetUp({.CurrentKey = Saga().GetCurrentChestKeyAmount(),
                          .MaxKey = Saga().GetSagaMapChestTarget(chestId),
                          .Currencies = Icons(Saga().GetSagaMapChestRewards(chestId), kChestPreviewIcons)},
                         chestId);
  Detach(window->Show());
}

Task<> SagaMapHandler::OpenSpaLockedPopup(int spaId) {
  const auto window = G::uiRoot->SpaLocationLocked.GetWindow();
  co_await window->SetUp({.SpaId = spaId,
                          .TotalKeys = Saga().GetTotalChestKeysEarned(),
                          .NeededKeys = Saga().GetSpaKeyTarget(spaId),
                          .Currencies = Icons(Saga().GetMapSpaLocationRewards(spaId), kSpaIcons)});
  Detach(window->Show());
}

Task<> SagaMapHandler::OpenSpaLocationUpgrades(int spaId, OpenedFrom openedFrom) {
  return G::uiRoot->OpenUpgradePopup(openedFrom, spaId - 1);
}

// The save keeps only the highest id claimed, so boxes that were missed come first or are lost.
Task<> SagaMapHandler::TryShowLevelBoxClaim(LevelInfoData levelInfo, bool openLevel) {
  if (!Saga().IsLevelCompleted(levelInfo) || !Saga().IsLevelWithUnclaimedBox(levelInfo)) co_return;
  const int lastIndex = Saga().ConvertToLevelIndex(levelInfo);
  for (int index = 0; index <= lastIndex; ++index) {
    const auto box = G::dbService->GetSagaLevelBoxFrom(index + 1);
    if (!box || Saga().IsBoxClaimed(box->id)) continue;
    const LevelInfoData level = index == lastIndex ? levelInfo : Saga().ConvertToLevelInfoData(index);
    if (Saga().IsLevelCompleted(level)) co_await UnblockOnFailure(BoxFlow(level, box));
  }
  if (openLevel) OnLevelClicked(levelInfo);
}

Task<> SagaMapHandler::BoxFlow(LevelInfoData level, std::shared_ptr<const SagaLevelBoxDB> box) {
  F::BlockInput(true);
  co_await F::SagaMapClaimBoxAsync(level);
  std::vector<ItemPartData> itemParts;
  ClaimBoxReward(*box, itemParts);
  F::SagaMapLevelBoxClaimed(level.Location, level.Level);

  const auto window = G::uiRoot->ChapterRewardUi.GetWindow();
  co_await window->SetUp(box->rewards);
  Detach(window->Show());
  co_await LetPlayerClose(&G::uiRoot->ChapterRewardUi);
  co_await Until([window] { return !window->RewardsAnimating; });
  F::BlockInput(false);
  co_await G::chapterService->TryShowItemPartsCompleted(itemParts, "level_box");

  const std::vector<PlayerCurrency> items = ItemsOf(box->rewards);
  F::AnimateCurrencies(items);
  if (std::ranges::any_of(items, HasCounter)) G::audioPlayer->PlayClip(AudioType::gem_counting);
  if (G::cardCollectionService->TryClaimChest()) {
    co_await Until([] { return !G::cardCollectionService->ChestClaimInProgress; });
  }
}

void SagaMapHandler::ClaimBoxReward(const SagaLevelBoxDB& boxDB, std::vector<ItemPartData>& itemParts) {
  if (Saga().IsBoxClaimed(boxDB.id)) return;
  G::userData->Progress.SagaBoxClaimedId = boxDB.id;
  FreezeCounters(boxDB.rewards);
  Tracking().TrackClaimMapChestReward(false, boxDB.rewards);
  G::itemPartService->CheckForItemParts(boxDB.rewards, itemParts, false);
  G::playerCurrencyService->TryDeposit(boxDB.rewards, CurrencyOperationContext::ChapterReward());
  G::Save(true);
}

Task<> SagaMapHandler::TryShowItemPartsCompleted(std::vector<ItemPartData> itemParts, std::string source) {
  if (itemParts.empty()) co_return;
  const auto window = G::uiRoot->ItemPartCompletedUi.GetWindow();
  co_await window->SetUp(itemParts);
  Detach(window->Show());
  co_await G::chapterService->AssembleItems(itemParts, source);
}
