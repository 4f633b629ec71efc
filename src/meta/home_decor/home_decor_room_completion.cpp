// Entering a room, and finishing one: its rewards, the next room or house, and the show that the room window plays.
#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "engine/input/input.h"
#include "framework/audio/audio_player.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

// Seconds between the cut-in trigger and the ribbon sound.
constexpr float kCutInWait = 2.0f;

const HomeDecorConfig& Config() { return G::gameConfig->homeDecorConfig; }

// The pointer leads into the saved vector, so a later push_back may leave it dangling: ask again
// after adding a record instead of keeping it. Null means that the room has no record yet.
HouseProgressData* ProgressOf(int houseIndex, int roomIndex) {
  for (HouseProgressData& progress : HomeDecorManager::Data().HouseProgressDatas) {
    if (progress.houseInfo.IsEquals({houseIndex, roomIndex})) return &progress;
  }
  return nullptr;
}

}  // namespace

// currentOpenedRoom must already name this room, since the progression rows, the completion check
// and the tracking read it. The rows and currentRoomManager are set before Setup and the window's
// OnRoomLoaded run, so both can rely on them.
void HomeDecorManager::OnRoomLoaded(Ref<HomeDecorRoomManager> loadedRoom) {
  // A room finished before it was entered, and the tutorial's stars, reach the disk with their marks in one write.
  const SaveBatch batch;
  currentHouseProgressionDB = G::dbService->GetHouseProgressionDBList(currentOpenedRoom.houseIndex);
  currentRoomManager = loadedRoom;
  loadedRoom->Setup();
  UpdateRoomMandatoryProgress(currentOpenedRoom.houseIndex, currentOpenedRoom.roomIndex);
  if (homeDecorRoomView) homeDecorRoomView->OnRoomLoaded();

  HomeDecorData& home = Data();
  // The mark lies in the save, so entering further rooms gives no more stars. The slots were set
  // up before this deposit and are refreshed now that the balance has changed.
  if (!home.freeStarsGiven) {
    home.freeStarsGiven = true;
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(Config().tutorialFreeStarsAmount),
                                         CurrencyOperationContext::HomeDecorTutorialFreeStars());
    loadedRoom->RefreshSlots();
  }
  // Entering any room of the newest house counts as a visit to it; the window's tooltip then names
  // the new room instead of announcing the house.
  if (currentOpenedRoom.houseIndex == home.lastUnlockedHouseInfo.houseIndex) {
    home.hasVisitHouseOnce = true;
    home.showHouseSelectionCompletedAnimation = false;
  }
  shouldShowReminderNotifOnSagaHUD = false;
  // Rooms are tracked from 1: index 0 is sent as 1.
  G::gameSupport->trackingHandler->TrackHomeDecorNewRoomStarted(GetHouseName(currentOpenedRoom.houseIndex),
                                                                currentOpenedRoom.roomIndex + 1);
  G::Save(false);
}

// Returns at once for a finished room, so its rewards and its show cannot come again, and stops
// early while pieces are missing. With 5 mandatory slots, 4 filled ones return and the fifth goes
// on to the rewards.
void HomeDecorManager::UpdateRoomMandatoryProgress(int houseIndex, int roomIndex) {
  if (IsRoomMandatoryCompleted(houseIndex, roomIndex)) return;
  HomeDecorData& home = Data();
  // Adds the unfinished record that the completion step below looks up without a null check.
  if (!ProgressOf(houseIndex, roomIndex)) home.HouseProgressDatas.push_back({{houseIndex, roomIndex}, false});
  const HouseInfoData room{houseIndex, roomIndex};
  if (GetAppliedRoomSlotCount(room, true) < GetRoomSlotCount(room, true)) return;

  // Held before the deposit, so the counters do not jump to the new balance ahead of the show. A
  // failed claim must let them go again.
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, true);
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, true);
  std::vector<PlayerCurrency> rewards;
  std::vector<PlayerCurrencyContainer> containers;
  {
    // The rewards and the room's completion reach the disk in one write, so a kill cannot pay them twice.
    const SaveBatch batch;
    // A room without configured rewards fails here as well: it stays unfinished, and the next call
    // tries again.
    if (!TryClaimRoomMandatoryRewards(room, rewards, containers)) {
      G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, false);
      G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, false);
      return;
    }
    // The room is marked before the house is asked, so that the last room can count towards its
    // own house.
    ProgressOf(houseIndex, roomIndex)->isMandatoryCompleted = true;
    if (IsHouseCompleted(houseIndex)) {
      // Finishing the last room of house 0 moves the newest room from {0, 3} to {1, 0}.
      home.lastUnlockedHouseInfo = {home.lastUnlockedHouseInfo.houseIndex + 1, 0};
      // The clocks are indexed by house, so the entry added here belongs to this house as long as
      // houses are finished in order. Its rent counts from now.
      home.locationLastClaimOfflineEarning.push_back(G::time->NowUnixTimeStamp());
      home.hasVisitHouseOnce = false;
      home.showHouseSelectionCompletedAnimation = true;
    } else {
      // Within a house the newest room moves one on, from {0, 1} to {0, 2}.
      ++home.lastUnlockedHouseInfo.roomIndex;
    }
    home.showRoomSelectionCompletedAnimation = true;
    home.hasVisitRoomOnce = false;
    // The position moves on even when no such room is available yet; this flag remembers that the
    // player is waiting for it.
    home.waitingForNewRoom = !IsRoomAvailable(home.lastUnlockedHouseInfo);
    G::Save(false);
  }
  // Started after the batch has closed, so the long show does not hold back the write.
  Detach(OnMandatoryRoomCompleted(containers));
}

// Leaves containers empty when the house has no entry or the room index lies outside its list;
// callers read that as no reward. The first entry for the house decides.
std::vector<PlayerCurrency> HomeDecorManager::GetRoomMandatoryRewards(
    const HouseInfoData& infoData, std::vector<PlayerCurrencyContainer>& containers) const {
  containers.clear();
  std::vector<PlayerCurrency> rewards;
  for (const HomeDecorRewardConfig& house : Config().roomRewardConfig) {
    if (house.houseIndex != infoData.houseIndex) continue;
    if (infoData.roomIndex < 0 || infoData.roomIndex >= static_cast<int>(house.mandatoryRewards.size())) break;
    rewards = PlayerCurrency::BatchConvert(house.mandatoryRewards[infoData.roomIndex].rewards);
    containers.push_back({PlayerCurrencyContainer::ContainerType::None, 0, rewards});
    break;
  }
  return rewards;
}

bool HomeDecorManager::TryClaimRoomMandatoryRewards(const HouseInfoData& infoData, std::vector<PlayerCurrency>& rewards,
                                                    std::vector<PlayerCurrencyContainer>& containers) {
  rewards = GetRoomMandatoryRewards(infoData, containers);
  if (containers.empty()) return false;
  return G::playerCurrencyService->TryDeposit(containers, CurrencyOperationContext::HomeDecorRoomCompletedReward());
}

// Pays the same configured reward whatever the room. Nothing here records the claim, so the caller
// must decide when it is due.
bool HomeDecorManager::TryClaimRoomOptionalRewards(std::vector<PlayerCurrency>& rewards,
                                                   std::vector<PlayerCurrencyContainer>& containers) {
  rewards = {PlayerCurrency(Config().optionalSlotRewardConfig)};
  containers = {{PlayerCurrencyContainer::ContainerType::None, 0, rewards}};
  return G::playerCurrencyService->TryDeposit(containers, CurrencyOperationContext::HomeDecorRoomCompletedReward());
}

std::vector<CurrencyDisplayData> HomeDecorManager::GetRewardCurrencyDisplayData(
    const std::vector<PlayerCurrencyContainer>& containers) {
  return ConvertContainersToDisplay(containers, {.SagaMapId = G::sagaMapService->sagaMapId,
                                                 .displayShape = CurrencyDisplayShape::OverlayedAnimation,
                                                 .imageSize = Vec2(120, 110),
                                                 .fontSize = 24,
                                                 .fontColor = Color(),
                                                 .fontOffset = Vec2(0),
                                                 .fontRectSize = Vec2(120, 50)});
}

// Plays the show for a room whose rewards are already saved, so leaving halfway loses none of
// them. The containers are taken by value because the caller returns while this still runs.
Task<> HomeDecorManager::OnMandatoryRoomCompleted(std::vector<PlayerCurrencyContainer> rewardsContainer) {
  // Copied, since another room may be opened during the waits below and the popup must still name
  // this one.
  const HouseInfoData room = currentOpenedRoom;
  G::gameSupport->trackingHandler->TrackHomeDecorRoomFinished(GetHouseName(room.houseIndex), room.roomIndex + 1);
  const Ref<HomeDecorRoomView> view = homeDecorRoomView;
  const Ref<HomeDecorRoomManager> scene = currentRoomManager;
  if (!view || !scene) co_return;
  view->BlockHomeDecorInput(true, true);
  // A popup that opens over the room meanwhile (a reward the lobby still had to show, say) must not hide the window:
  // its cut-in animation never reaches the state awaited below, and the input would stay blocked for good.
  view->freezeOnHideUI = true;
  blockFurnitureSlotClick = true;
  // Whatever happens to the room on the way, the slots open again at the end.
  struct Release {
    HomeDecorManager* manager;
    ~Release() { manager->blockFurnitureSlotClick = false; }
  } release{this};

  // A piece's feedback dialog may still be open; the wait also ends when the window goes, hence
  // the check after it.
  co_await Until([view] { return !view || !view->isShowDialog; });
  if (!view) co_return;
  view->OnRoomCompleted();
  view->SetTriggerUIAnim("ShowCutin");
  co_await Delay(kCutInWait);
  G::audioPlayer->PlayClip(AudioType::SFX_home_decor_ribbon_finish);
  if (!view) co_return;
  co_await view->WaitUIAnimStateCorrect("ActiveCutin");
  view->slotViewContainer->SetActive(false);
  co_await Until([] { return Input::PointerReleased(); });
  if (!view) co_return;
  Detach(view->PlayRoomCompletedBGM());
  view->SetTriggerUIAnim("HideCutin");
  co_await view->WaitUIAnimStateCorrect("InactiveCutin");
  // The scene can go before the window does, so each is checked on its own.
  if (scene) co_await scene->AnimateRoomComplete();
  if (!view) co_return;

  // The window makes way for the popup and comes back once it has closed. The priority block is
  // lifted in between.
  view->Owner()->SetActive(false);
  co_await G::uiRoot->ShowHomeDecorRoomCompletedPopup(room, GetRewardCurrencyDisplayData(rewardsContainer));
  view->freezeOnHideUI = true;
  view->BlockHomeDecorInput(false, true);
  co_await G::uiRoot->homeDecorRoomCompletedPopup.WaitForWindowClose();
  if (!view) co_return;
  view->Owner()->SetActive(true);
  co_await view->ShowRoomCompletedDialog();
  view->SetUIVisible(true);
  view->OnRoomCompletedAnimationFinished();
  co_await view->Show();
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorSelectRoom);
  // Popups may hide the window again only after the tutorial attempt has returned.
  if (view) view->freezeOnHideUI = false;
}
