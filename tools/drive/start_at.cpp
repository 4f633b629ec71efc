#include "drive/start_at.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "app/g.h"
#include "app/parameter.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/ads_config.h"
#include "data/config/game_config.h"
#include "data/config/live_event_config.h"
#include "data/config/special_event_config.h"
#include "data/db/db_service.h"
#include "data/db/saga_rows.h"
#include "data/db/spawn_rows.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_unit.h"
#include "data/save/user_data.h"
#include "drive/driven_game.h"
#include "drive/home_pieces.h"
#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/level/win_condition.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_address.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

constexpr int64_t kBottomlessPurse = 1'000'000'000;

// The road tells the replay's lesson in the lobby before this level, and the player replays at its finger the sub-level
// that it points at, winning its star: a player past that lobby has replayed it.
constexpr int kReplaysLessonBeforeLevel = 6;

// The game's time that a level and the lobby after it take a player on her road: about two minutes, as the bot's road
// took 110 to 135 s a level from level 16 to 54. What runs out with time, the endless lives that a spa's claim gives
// and the first cash race, is reckoned by it.
constexpr int64_t kSecondsALevelTakes = 120;

// The spa pass's window opens on the row after the last tier that she has had whole, and shows the row on either side
// of it.
constexpr int kSpaPassRowsBesideItsFocus = 1;

// The count of customers whose bills a level's takings are worked out from that stands for all that it brings.
constexpr int kEveryCustomer = 0;

// The sub-level that the replay's lesson points at, where it is still to win again there.
std::optional<LevelInfoData> WhereTheReplaysLessonPoints() {
  if (G::gameConfig->abTestConfig.removeSubLevels) return std::nullopt;
  const Ref<TutorialActions> record = LessonRecord("replay_level");
  if (!record) return std::nullopt;
  std::string pointedAt;
  for (const auto& step : record->events) {
    const auto highlight = step.As<IHighlightObjectEvent>();
    if (highlight && highlight->Address().starts_with(TutorialAddress::kMapLevel)) pointedAt = highlight->Address();
  }
  if (pointedAt.empty()) return std::nullopt;
  const LevelInfoData replayed = TutorialService::GetLevelInfoFromTutorialAddress(pointedAt);
  const int index = G::sagaMapService->ConvertToLevelIndex(replayed);
  const auto& levels = G::userData->Progress.Levels;
  if (index < 0 || index >= std::ssize(levels) || levels[index] != replayed.SubLevel) return std::nullopt;
  return replayed;
}

// The coins that winning a sub-level brought at the least by its goal: one of coins, or of tips, which are coins too,
// is met by earning it; one worked out from the bills of its customers, by earning what it comes to at the spa's prices
// then, no lower than its prices with no upgrade bought. A goal of customers or of likes names no coins.
int64_t CoinsItsGoalPaidAtTheLeast(LevelInfoData won, const WinCondition& goal) {
  switch (goal.winType) {
    case WinType::Money:
    case WinType::Tips: return goal.goal;
    case WinType::DynamicMoney: return G::upgradeService->DynamicTargetOf(won);
    default: return 0;
  }
}

std::vector<PlayerCurrency> ItemsOf(const std::vector<PlayerCurrencyContainer>& rewards) {
  std::vector<PlayerCurrency> items;
  for (const PlayerCurrencyContainer& container : rewards) {
    items.insert(items.end(), container.Items.begin(), container.Items.end());
  }
  return items;
}

// What a claim or a win pays into the counters that the lobby shows: coins into the purse of the map that pays them,
// gems into the wallet. Its boosters and pieces a made-up save leaves out; its endless lives the road's clock reckons.
void PayTheCounters(const std::vector<PlayerCurrency>& paid, int map, const CurrencyOperationContext& why) {
  SagaMapService& saga = *G::sagaMapService;
  for (const PlayerCurrency& part : paid) {
    if (part.type == CurrencyType::Coins) saga.SetMapCash(map, saga.GetMapCash(map) + part.count);
    if (part.type == CurrencyType::Gems) G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(part.count), why);
  }
}

// The shop's panel of a slot lists the pieces of its kind that are owned or sold, and they are no longer new.
void SeeThePiecesFor(std::string_view slotCategory) {
  const HomeDecorShopManager& shop = G::homeDecorManager->shopManager;
  std::erase_if(HomeDecorManager::Data().recentlyUnlockedFurnitureIndexes, [&](int index) {
    const auto row = G::dbService->GetFurnitureDB(index);
    return row && row->slotCategory == slotCategory && (row->stock > 0 || shop.GetFurnitureOwnedCount(index) > 0);
  });
}

// How far a visit to the home goes: until the stars pay for no piece, or until a room is finished.
enum class Furnish { AsFarAsTheStarsGo, UntilARoomIsFinished };

// The newest room entered whenever the stars buy a piece for it, and each mandatory slot that the player picks filled
// with the piece that she picks, its shop's panel seen, each room so finished paying its reward and leading to the
// next, until the stars pay for no piece or no room is ready. The extra slots she fills at leisure; a made-up save
// leaves them empty. Whether a room was finished.
bool FurnishTheNewestRooms(Furnish howFar) {
  HomeDecorManager& manager = *G::homeDecorManager;
  HomeDecorData& home = HomeDecorManager::Data();
  bool finished = false;
  for (HouseInfoData room = home.lastUnlockedHouseInfo; manager.IsRoomAvailable(room) && NextSlotOf(room);
       room = home.lastUnlockedHouseInfo) {
    manager.currentOpenedRoom = room;
    manager.UpdateRoomMandatoryProgress(room.houseIndex, room.roomIndex);
    home.hasVisitRoomOnce = true;
    for (std::optional<SlotAndPiece> next = NextSlotOf(room); next; next = NextSlotOf(room)) {
      if (const auto row = G::dbService->GetFurnitureDB(next->piece)) SeeThePiecesFor(row->slotCategory);
      FurniturePurchaseResult bought = FurniturePurchaseResult::None;
      if (manager.GetAvailableFurnitureCount(next->piece) <= 0 &&
          !manager.shopManager.TryPurchaseFurniture(next->piece, next->slot, bought)) {
        return finished;
      }
      manager.ApplyDecoration({room.houseIndex, room.roomIndex, next->slot, next->piece});
    }
    if (!manager.IsRoomMandatoryCompleted(room.houseIndex, room.roomIndex)) return finished;
    finished = true;
    if (howFar == Furnish::UntilARoomIsFinished) return finished;
  }
  return finished;
}

// A visit to the home of a player who spends her stars on it: opened once they reach its price, the stars of its
// first visit paid, and furnished as far as they go, or until a room is finished, the rooms' selection having shown
// what was finished. Whether a room was finished.
bool VisitTheHome(Furnish howFar) {
  const HomeDecorConfig& config = G::gameConfig->homeDecorConfig;
  PlayerCurrencyService& purse = *G::playerCurrencyService;
  HomeDecorData& home = HomeDecorManager::Data();
  if (!home.unlocked) {
    if (!purse.TryWithdraw(CurrencyOperationContext::HouseBuy(), {PlayerCurrency::Stars(config.minStarToUnlock)})) {
      return false;
    }
    home.unlocked = home.freeStarsGiven = home.hasVisitHouseOnce = true;
    purse.TryDeposit(PlayerCurrency::Stars(config.tutorialFreeStarsAmount),
                     CurrencyOperationContext::HomeDecorTutorialFreeStars());
  }
  const bool finished = FurnishTheNewestRooms(howFar);
  home.showRoomSelectionCompletedAnimation = home.showHouseSelectionCompletedAnimation = false;
  return finished;
}

// A home still to open holds the stars that open it, more than the levels paid for a player who meets its lesson
// sooner, the events paying her the rest.
void HoldTheStarsThatOpenTheHome() {
  PlayerCurrencyService& purse = *G::playerCurrencyService;
  const int64_t missing = G::gameConfig->homeDecorConfig.minStarToUnlock - purse.GetCount(CurrencyType::Stars);
  if (missing > 0) purse.TryDeposit(PlayerCurrency::Stars(missing), CurrencyOperationContext::LevelCompletedReward());
}

// A player's road to a level beside the levels won, as she walked it. Each level won pays what its goal and rewards
// paid at the least, and its gift box, and its star, and brings the home's pieces that it unlocks; in the lobby after
// it she claims the chests that its keys opened for the next level and the spa that the next stands in, each paying in
// turn, and goes home where her stars open it or a full chest waits; at each level's window she spends her coins on
// its spa's upgrades as far as they go, the first on offer first, as a player who has the coins does; and in the lobby
// before level 6 she replays where the replay's lesson points, once she has met it. What a level pays above its goal,
// and what the events pay, are left out: her purse holds no more than a player's there. The collection book's missions
// count her wins, the levels and spas reached and what she spends as the game counts them, and its customers those
// whom each level won brought. From the lobby that unlocks it she runs the first cash race, its points each level's
// takings, claiming each tier in the lobby after her points reach it, as the lobby does. The spa pass counts the points
// of her levels from the level that unlocks it, and she claims what its window shows her waiting where it opens. Her
// clock runs a level's time for each level won: the endless lives that the spas' claims and the spa pass's rewards
// gave run on it, and the race's days.
class TheRoad {
 public:
  // To the level, with its claims up to those of the last level that they reach, and the replay won already where
  // asked, as for a player who replayed it of her own before its lesson.
  TheRoad(int level, LevelInfoData reached, const MadeUpSave& save)
      : level_(level),
        chests_(std::min<int>(G::sagaMapService->GetLevelRequiredChest(reached.Location + 1, reached.Level + 1),
                              std::ssize(G::dbService->GetSagaChestRewardDBs()))),
        spas_(reached.Location + 1),
        save_(save) {}

  void InTheLobbyBefore(int levelNumber) {
    SagaMapService& saga = *G::sagaMapService;
    Progress& progress = G::userData->Progress;
    const LevelInfoData next = saga.ConvertToLevelInfoData(levelNumber - 1);
    const int needed = std::min(saga.GetLevelRequiredChest(next.Location + 1, next.Level + 1), chests_);
    RunTheFirstCashRace(levelNumber);
    OpenTheSpaPass(levelNumber);
    GoHome(levelNumber, progress.SagaChestClaimedId < needed);
    while (progress.SagaChestClaimedId < needed) {
      const int chest = ++progress.SagaChestClaimedId;
      Pay(ItemsOf(saga.GetSagaMapChestRewards(chest)), saga.sagaMapId, CurrencyOperationContext::SagaMapClaim(chest));
    }
    while (progress.SageLocationClaimedId < std::min(next.Location + 1, spas_)) {
      const int spa = ++progress.SageLocationClaimedId;
      G::collectionBookManager->UpdateVIPUnlockProgress(VIPUnlockType::ReachSpa, spa, true);
      Pay(ItemsOf(saga.GetMapSpaLocationRewards(spa)), saga.GetMapId(spa), CurrencyOperationContext::SagaMapClaim(spa));
    }
    if (levelNumber == kReplaysLessonBeforeLevel && (levelNumber < level_ || save_.replayed)) ReplayItsPointedLevel();
    // The book in the lobby showed how far each of its missions moved since the lobby before; the row's own lobby is
    // still to show it.
    if (levelNumber < level_) {
      for (CollectionBookVIPData& vip : G::userData->collectionBookData.vips) vip.recentAddedProgress = 0;
    }
  }

  void AtTheWindowOf(LevelInfoData next) {
    SagaMapService& saga = *G::sagaMapService;
    saga.SetSagaMapId(saga.GetSpaLocationMapId(next.Location));
    if (!saga.IsUpgradesUnlocked()) return;
    UpgradeService& upgrades = *G::upgradeService;
    // Where they are first on offer, their lesson has her buy the one that it points at, and Play takes her on.
    const bool firstOnOffer = !G::userData->Progress.UpgradedOnce;
    for (auto onOffer = upgrades.GetAffordableUpgradeList(next.Location, false); !onOffer.empty();
         onOffer = upgrades.GetAffordableUpgradeList(next.Location, false)) {
      const StationUpgradeAddress& step = onOffer.front();
      GroupData* group = upgrades.GetStationGroupUpgrade(next.Location, step.Type, step.Task, step.GroupId, false);
      const PlayerCurrency price = PlayerCurrency::Coins(upgrades.GetUpgradeListPriceCoinsTotal({step}, false));
      if (!group ||
          !G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::StationUpgrade(step.Type), {price})) {
        return;
      }
      group->Level = step.Level;
      G::userData->Progress.UpgradedOnce = true;
      if (firstOnOffer) return;
    }
  }

  void OnceWon(LevelInfoData won) {
    SagaMapService& saga = *G::sagaMapService;
    const int map = saga.GetSpaLocationMapId(won.Location);
    clock_ += kSecondsALevelTakes;
    MeetItsCustomers(won);
    CountForTheCashRace(won);
    CountForTheSpaPass(won);
    PayTheSubLevel(won);
    G::homeDecorManager->OnLevelCompleted(won, false);
    CollectionBookManager& book = *G::collectionBookManager;
    book.UpdateVIPUnlockProgress(VIPUnlockType::WinLevel, 1, true);
    book.UpdateVIPUnlockProgress(VIPUnlockType::ReachLevel, saga.GetMaxTotalUnlockedLevel(), true);
    const auto box = G::dbService->GetSagaLevelBoxFrom(saga.ConvertToLevelIndex(won) + 1);
    if (box && saga.IsBoxClaimed(box->id)) Pay(ItemsOf(box->rewards), map, CurrencyOperationContext::ChapterReward());
  }

  // The endless lives that the claims gave still run as she stands in the row's lobby, for what her clock has left of
  // them.
  void KeepTheEndlessLivesThatRun() const {
    // Those that the spa pass's claims put in the wallet as the save was made ran from then, not on her clock.
    G::userData->Currencies.InfiniteEnergy = 0;
    const int64_t left = endlessUntil_ - clock_;
    if (left > 0 && endlessFrom_)
      G::playerCurrencyService->TryDeposit({CurrencyType::InfiniteEnergy, left}, *endlessFrom_);
  }

  // The spa pass began as she won the level that unlocks it, as long ago as her clock has run since: its time left is
  // what her lobby reads on its badge.
  void BeginTheSpaPassOnHerClock() const {
    SpaPassPlayerData& pass = G::userData->PlayerSpecialEvents.SpaPass;
    if (passBegan_ && pass.Id != 0) pass.StartTimestamp -= clock_ - *passBegan_;
  }

  // How long her first cash race has run by her clock: from the lobby that unlocked it.
  int64_t SecondsTheCashRaceHasRun() const { return raceBegan_ ? clock_ - *raceBegan_ : 0; }

 private:
  // She opens the home as soon as her stars reach its price, and visits it in the lobbies where a full chest waits,
  // before its claim; in the row's own lobby her line comes first, but for the lesson of the room that the visit
  // finishes.
  void GoHome(int levelNumber, bool chestWaits) const {
    if (save_.homeToOpen) return;
    if (levelNumber < level_) {
      if (chestWaits || !HomeDecorManager::Data().unlocked) VisitTheHome(Furnish::AsFarAsTheStarsGo);
      return;
    }
    if (!save_.roomToEnter) return;
    if (!VisitTheHome(Furnish::UntilARoomIsFinished)) throw DriveError("the stars finish no room of the home");
  }

  // What a claim or a win pays into the counters, and the endless lives that it gives, which add to those still
  // running, as the game adds them, on her clock.
  void Pay(const std::vector<PlayerCurrency>& paid, int map, const CurrencyOperationContext& why) {
    PayTheCounters(paid, map, why);
    RunTheEndlessLives(paid, why);
  }
  void RunTheEndlessLives(const std::vector<PlayerCurrency>& paid, const CurrencyOperationContext& why) {
    for (const PlayerCurrency& part : paid) {
      if (part.type != CurrencyType::InfiniteEnergy) continue;
      endlessUntil_ = std::max(endlessUntil_, clock_) + part.count;
      endlessFrom_ = why;
    }
  }

  // The spa pass's lesson is told over its window in the lobby before the level that its row names, and has her claim
  // its first free reward there; in a later lobby, the row's own too, the window opens by itself where the lobby's
  // queue pops it up before its lessons, once for each third tier that her levels reached with a reward still waiting,
  // and she claims each reward that it shows her waiting once its header has counted up to her points. A line that the
  // lobby tells before its queue's claims, as it comes back from the level, meets that popup after it; no such row's
  // own lobby is one where it pops up.
  static int SpaPassesLessonLevel() {
    const auto row = std::ranges::find(kWindowLessonsMet, LessonPlace::SpaPass, &LessonMet::place);
    return row == std::end(kWindowLessonsMet) ? 0 : row->level;
  }
  void OpenTheSpaPass(int levelNumber) {
    const int lesson = SpaPassesLessonLevel();
    if (levelNumber < lesson || (levelNumber == lesson && levelNumber >= level_) ||
        (levelNumber > lesson && !G::spaPassHandler->CanShowPopup()))
      return;
    SpaPassService& pass = *G::spaPassService;
    // As its window is set up and shown: a showing counted, what was new seen.
    ++G::userData->PlayerSpecialEvents.SpaPass.SpaPassShownTimes;
    pass.SetNewRewardsNone();
    if (levelNumber == lesson) {
      ClaimFromTheSpaPass(0);
      return;
    }
    std::vector<SpaPassEntryViewData> rows;
    int focus = 0;
    if (!pass.FillSpaPassEntries(rows, focus)) return;
    for (int tier = focus - kSpaPassRowsBesideItsFocus; tier <= focus + kSpaPassRowsBesideItsFocus; ++tier) {
      ClaimFromTheSpaPass(tier);
    }
    G::userData->PlayerSpecialEvents.SpaPass.lastTierEventClaimAutoPopup = pass.GetCurrentTier();
  }
  // A tier's free reward, where it waits: the game pays its goods as it pays a player's claim, and the endless lives
  // among them run on her clock.
  void ClaimFromTheSpaPass(int tier) {
    SpaPassService& pass = *G::spaPassService;
    if (tier < 0 || tier >= pass.GetCurrentTier() || pass.IsRewardClaimed(tier, PassType::Free)) return;
    std::vector<PlayerCurrencyContainer> rewards;
    if (!pass.TryGetRewards(tier, PassType::Free, rewards, false) || !pass.TryClaimReward(tier, PassType::Free)) return;
    RunTheEndlessLives(ItemsOf(rewards), CurrencyOperationContext::SpaPass(tier));
  }
  // A level won earns the spa pass's points as the level's end counts them, and then the game looks at the pass, which
  // the level that unlocks it starts, on her clock.
  void CountForTheSpaPass(LevelInfoData won) {
    SpaPassService& pass = *G::spaPassService;
    pass.IncreaseProgress(pass.GetSpaPassPointsForLevel(won));
    pass.TryUpdateEventStatus();
    if (pass.IsSpaPassActive() && !passBegan_) passBegan_ = clock_;
  }

  // Each kind of customer that the sub-level's list brings came to the spa at least once as she won it.
  static void MeetItsCustomers(LevelInfoData won) {
    const auto spawns = G::levelDataService->GetSpawnConfigs(won, true);
    if (!spawns) return;
    std::set<std::string> kinds;
    for (const CustomerSpawnConfig& customer : spawns->customers) kinds.insert(customer.customerPrefabKey);
    for (const std::string& kind : kinds) G::collectionBookManager->AddCustomerEncounterExp(kind);
  }

  // The first cash race begins in the lobby that its unlock level leads to, and the lobby claims each tier that her
  // points reach, paying its gems; the last claimed, the race is won through and ends. What the level before the row's
  // own lobby reached is left to that lobby, which sets the race up only after its claim flow has run.
  void RunTheFirstCashRace(int levelNumber) {
    DollarDashData& race = G::userData->dollarDashData;
    if (!G::DollarDashManager->IsFeatureUnlocked() || race.hasDoneFTUE) return;
    if (!raceBegan_) raceBegan_ = clock_;
    if (levelNumber >= level_) return;
    const DollarDashEventConfig& tiers = G::gameConfig->dollarDashConfig.firstTimeEventConfig;
    const int count = static_cast<int>(std::min(tiers.rewardBreakpoints.size(), tiers.RewardConfig.size()));
    for (; race.currenteventClaimCount < count &&
           race.currentEventPoint >= tiers.rewardBreakpoints[race.currenteventClaimCount];
         ++race.currenteventClaimCount) {
      const auto& prize = tiers.RewardConfig[race.currenteventClaimCount].rewards;
      Pay({prize.begin(), prize.end()}, G::sagaMapService->sagaMapId, CurrencyOperationContext::DollarDashReward());
    }
    if (count == 0 || race.currenteventClaimCount < count) return;
    race.hasDoneFTUE = true;
    race.isActive = false;
    race.currentEventEndTimeStamp = 0;
    ++race.trackingCyclesCompleted;
  }

  // A level won counts its takings for the race once it has begun, and after its end too, as the game counts them
  // until the next race: the bills of the customers that it brings, each served, at the spa's prices then, whatever
  // its goal, the tips left out. Its highest tier rises by one at the most.
  void CountForTheCashRace(LevelInfoData won) const {
    if (!raceBegan_) return;
    DollarDashData& race = G::userData->dollarDashData;
    race.currentEventPoint += G::upgradeService->CalculateLevelMaxTarget(won, kEveryCustomer);
    const auto& breakpoints = G::gameConfig->dollarDashConfig.firstTimeEventConfig.rewardBreakpoints;
    if (race.currentEventHighestTier < std::ssize(breakpoints) &&
        race.currentEventPoint >= breakpoints[race.currentEventHighestTier]) {
      ++race.currentEventHighestTier;
    }
  }

  void PayTheSubLevel(LevelInfoData won) {
    const auto row = G::sagaMapService->GetLevelData(won);
    if (!row) return;
    std::vector<PlayerCurrency> paid{row->reward,
                                     PlayerCurrency::Coins(CoinsItsGoalPaidAtTheLeast(won, row->winCondition))};
    paid.insert(paid.end(), row->extraRewards.begin(), row->extraRewards.end());
    Pay(paid, G::sagaMapService->GetSpaLocationMapId(won.Location), CurrencyOperationContext::LevelCompletedReward());
  }

  void ReplayItsPointedLevel() {
    const std::optional<LevelInfoData> replayed = WhereTheReplaysLessonPoints();
    if (!replayed) return;
    MeetItsCustomers(*replayed);
    PayTheSubLevel(*replayed);
    G::sagaMapService->CompleteLevel(*replayed);
    G::homeDecorManager->OnLevelCompleted(*replayed, false);
  }

  int level_, chests_, spas_;
  MadeUpSave save_;
  // Her clock, in seconds from the first level, and when the endless lives that the claims gave end on it.
  int64_t clock_ = 0, endlessUntil_ = 0;
  std::optional<CurrencyOperationContext> endlessFrom_;
  std::optional<int64_t> raceBegan_, passBegan_;
};

void WinLevelsBefore(int levelIndex, TheRoad* road = nullptr) {
  SagaMapService& saga = *G::sagaMapService;
  Progress& progress = G::userData->Progress;
  for (int index = 0; index < levelIndex; ++index) {
    const LevelInfoData won = saga.ConvertToLevelInfoData(index);
    if (road) road->InTheLobbyBefore(index + 1), road->AtTheWindowOf(won);
    saga.CompleteLevel(won);
    while (saga.IsLevelWithUnclaimedBox(won)) ++progress.SagaBoxClaimedId;
    if (road) road->OnceWon(won);
  }
  if (road) road->InTheLobbyBefore(levelIndex + 1);
  progress.MaxUnlockedLevel = levelIndex + 1;
  progress.LatestLevelTutorialCompleted = levelIndex;  // Its own lesson too, as every tutorial has been seen.
  // The player's details for support name the last level won, as after a real win.
  if (levelIndex > 0) G::userData->SnapshotLastCompletedLevel(saga.ConvertToLevelInfoData(levelIndex - 1));

  // The first boot has opened level 1.
  std::ranges::fill(progress.Attempts, 0);
  progress.CurrentLevelAttempts = 0;
  progress.LifeAtStake = false;
}

void ClaimTheWayTo(LevelInfoData level) {
  SagaMapService& saga = *G::sagaMapService;
  Progress& progress = G::userData->Progress;
  progress.MaxUnlockedLocation = level.Location;
  progress.SageLocationClaimedId = level.Location + 1;
  progress.SageUnlockedMapId = saga.GetSpaLocationMapId(level.Location);
  progress.SagaChestClaimedId = saga.GetLevelRequiredChest(level.Location + 1, level.Level + 1);
  saga.SetSagaMapId(progress.SageUnlockedMapId);
}

// The recommended ones, in their order, until the level no longer finds the spa lacking, paid out of the purse as far
// as it goes.
void BuyUpgradesFor(LevelInfoData level) {
  const UpgradeService& upgrades = *G::upgradeService;
  const int target = G::sagaMapService->GetLevelData(level)->upgradeTarget;
  const int64_t earned = G::sagaMapService->GetCurrentMapCash();
  UpgradeService::UpgradeList bought;
  G::sagaMapService->SetCurrentMapCash(kBottomlessPurse);
  for (const auto& step : upgrades.GetAffordableUpgradeList(level.Location, false)) {
    if (upgrades.GetUpgradeIndex(level.Location) >= target) break;
    GroupData* group = upgrades.GetStationGroupUpgrade(level.Location, step.Type, step.Task, step.GroupId, false);
    if (group) {
      group->Level = step.Level;
      bought.push_back(step);
    }
    G::userData->Progress.UpgradedOnce = true;
  }
  const int64_t spent = upgrades.GetUpgradeListPriceCoinsTotal(bought, false);
  G::sagaMapService->SetCurrentMapCash(std::max<int64_t>(earned - spent, 0));
}

// A player who has just finished a room comes back from it to the lobby, whose door no longer calls her in to spend
// her stars: its mark is what a visit to the home clears, not what the save holds.
void ComeBackFromTheFinishedRoom() {
  G::homeDecorManager->shouldShowReminderNotifOnSagaHUD = false;
  if (G::lobbyUI && G::lobbyUI->homeDecorHUD) G::lobbyUI->homeDecorHUD->RefreshNotification();
}

// The player's own records; what belongs to the device, as its downloads and settings, stays.
void ForgetThePlayer() {
  Zoq::Save()->Remove(Parameter::USERDATA_BACKUP_KEY);
  for (const SaveUnit::Place place : {SaveUnit::Place::Store, SaveUnit::Place::LastRead}) {
    const SaveUnit::Keys& keys = SaveUnit::KeysOf(place);
    for (const std::string& key : {keys.record, keys.number, keys.notes, keys.tracking, keys.orders, keys.digest}) {
      if (!key.empty()) Zoq::Save()->Remove(key);
    }
  }
}

// A folder that holds a save starts over, or its progress would mix with the one written here.
void BootAsNewPlayer(DrivenGame& game) {
  game.Boot();
  if (G::firstTimePlaying) return;
  ForgetThePlayer();
  game.Boot();
  if (!G::firstTimePlaying) throw DriveError("the save in the data folder could not be replaced");
}

void FinishTutorials() {
  TutorialData& tutorials = G::userData->Tutorial;
  for (auto* entries : {&tutorials.Entries, &tutorials.EntriesPremiumManager}) {
    for (TutorialEntry& entry : *entries) entry.StateNow = TutorialEntry::State::Finished;
  }
  // The home's teaser only runs once the stars of its unlock are in sight; seen short of them, it would have the lobby
  // show the home's door, which no player's lobby shows there.
  const HomeDecorConfig& home = G::gameConfig->homeDecorConfig;
  if (!HomeDecorManager::Data().unlocked &&
      G::playerCurrencyService->GetCount(CurrencyType::Stars) < home.minStarToUnlock - home.minStarVisuallyToUnlock) {
    tutorials.ResetTutorial(TutorialType::HomeDecorTeaser);
  }
}

// A player past the dollar dash's teaser saw its teaser there, and one past its unlock met its first event there and
// saw the intro, as every tutorial has been seen; the event itself runs on, for what is left of its days after the
// time that it has run, but for one that her road has won through. Comes after the popups are offered.
void MeetTheFirstDollarDash(int64_t secondsItHasRun) {
  DollarDashManager& dash = *G::DollarDashManager;
  DollarDashData& data = G::userData->dollarDashData;
  // The teaser counts as no showing, so the intro still opens by itself once the unlock level is won: a player short
  // of it has never been offered the intro, which the lobby brings only to one who has not had it.
  if (dash.ShouldShowTeaserBadge()) data.hasShownTeaserFTUE = true;
  if (!dash.IsFeatureUnlocked()) {
    G::userData->popupAutoSurfaceData.at(static_cast<size_t>(AutoSurfacingPopupType::CashFrenzyPreset)) = {
        .popupType = AutoSurfacingPopupType::CashFrenzyPreset};
    return;
  }
  constexpr int64_t kSecondsPerMinute = 60;
  G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::CashFrenzyPreset);
  data.hasShownTeaserFTUE = data.hasShownUnlockFTUE = data.hasShowEventStartPopup = true;
  if (data.hasDoneFTUE) return;
  data.isActive = true;
  data.endTimeFTUE = G::time->NowUnixTimeStamp() +
                     G::gameConfig->dollarDashConfig.durationFirstTimeInMinutes * kSecondsPerMinute - secondsItHasRun;
}

// A player past the level from which adverts run between levels has watched one and been offered their removal.
void WatchTheFirstAdverts() {
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() < G::gameConfig->adsConfig.interstitial().unlockLevel) return;
  AdData& ads = G::userData->AdData;
  ads.InterstitialUnlocked = ads.AdsOfferSeen = ads.hasShownUnlockNoAdsHUDAnimation = true;
  ads.InterstitialAdsTotal = std::max(ads.InterstitialAdsTotal, 1);
}

// A player past the event spa's teaser level saw its announcement surface in the lobby, at its teaser or its unlock,
// after which the lobby shows the event's badge whenever an event runs. The record outlives each event.
void MeetTheEventSpa() {
  if (G::timeLimitedSpaManager->IsTimeLimitedSpaTeaserUnlocked()) {
    TimeLimitedSpaManager::Data().hasShownTeaserHUDAnimation = true;
  }
}

// A player this far has been offered every popup that the lobby brings by itself, and has just been: their cooldowns
// keep the first lobby as quiet as the tutorials do. A test of one of them clears its record.
void OfferSurfacingPopups() {
  const int64_t now = G::time->NowUnixTimeStamp();
  for (PopupAutoSurfaceData& record : G::userData->popupAutoSurfaceData) {
    record.hasShownOnce = true;
    record.lastShown = now;
  }
}

// The lobby asks for a rating by itself at a few levels; a player this far was asked at each of them already, the
// current one too, so that the first lobby opens no prompt over what a script taps.
void AskForARating() {
  const int level = G::sagaMapService->GetMaxTotalUnlockedLevel();
  auto& stats = G::userData->Stats;
  for (const int asked : G::gameConfig->generalConfig.RateUsShowAtLevels) {
    if (asked > level || std::ranges::count(stats.RateUsShownLevelList, asked) > 0) continue;
    stats.RateUsShownLevelList.push_back(asked);
    ++stats.RateUsShown;
  }
}

// A player who has come this far has a calendar running and has had today's day of it, so that a made-up save starts
// in a quiet lobby. The next day's opens by itself, as a player's does.
void HaveTodaysCalendarDay() {
  DailyCalendarService& calendar = *G::dailyCalendarService;
  if (!calendar.IsUnlocked()) return;
  calendar.InitialCheck();
  DailyCalendarData& saved = G::userData->DailyCalendarData;
  saved.ClaimedEntry = 1;
  saved.LastClaimDay = calendar.GetCalendarClaimDay();
}

}  // namespace

void StartAt(DrivenGame& game, int level, MadeUpSave save) {
  BootAsNewPlayer(game);
  game.WaitUntilReady();
  if (level < 1 || level > G::locationSequenceData->GetMaxLevelAmount()) throw DriveError("there is no such level");
  if (level == 1) return;

  const SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData next = saga.ConvertToLevelInfoData(level - 1);
  // Before its chest's claim the player stands where the last level won left her.
  const int reachedIndex = save.chestToClaim ? level - 2 : level - 1;
  const LevelInfoData toReach = saga.ConvertToLevelInfoData(reachedIndex);
  if (save.chestToClaim && saga.GetLevelRequiredChest(toReach.Location + 1, toReach.Level + 1) ==
                               saga.GetLevelRequiredChest(next.Location + 1, next.Level + 1)) {
    throw DriveError(fmt::format("no chest bars level {}", level));
  }
  const bool asOnTheRoad = save.asOnTheRoad || save.homeToOpen || save.roomToEnter;
  std::optional<TheRoad> road;
  if (asOnTheRoad) road.emplace(level, toReach, save);
  WinLevelsBefore(level - 1, road ? &*road : nullptr);
  const LevelInfoData reached = saga.ConvertToLevelInfoData(reachedIndex);
  ClaimTheWayTo(reached);
  // The road's upgrades are those that she bought at the windows on the way.
  if (!road) BuyUpgradesFor(reached);
  if (save.homeToOpen) HoldTheStarsThatOpenTheHome();
  if (road) {
    road->KeepTheEndlessLivesThatRun();
    road->BeginTheSpaPassOnHerClock();
  }
  FinishTutorials();
  OfferSurfacingPopups();
  MeetTheFirstDollarDash(road ? road->SecondsTheCashRaceHasRun() : 0);
  MeetTheEventSpa();
  if (asOnTheRoad || save.advertsWatched) WatchTheFirstAdverts();
  AskForARating();
  HaveTodaysCalendarDay();
  G::Save(false);

  game.Boot();
  game.WaitUntilReady();
  if (save.roomToEnter) ComeBackFromTheFinishedRoom();
}
