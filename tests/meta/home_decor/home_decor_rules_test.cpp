// The home's rules, met directly: stars, the lobby's door, rent, random furniture, the shop's counts, and the record
// after a cloud load or a reset.
#include <gmock/gmock.h>

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_test.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using HomeRules = HomeDecorTest;

HomeDecorManager& Manager() { return *G::homeDecorManager; }

// Set against the first call, the second changes only the last field of the level data and the
// third only the flag. All three pay their star, which makes 3, but only the first fills the list
// of unlocked furniture.
TEST_F(HomeRules, EveryWonLevelPaysAStarAndOnlyASagaLevelUnlocksFurniture) {
  StartAt(45);
  SetStars(0);
  Manager().OnLevelCompleted({0, 54, 0}, false);  // level 55 opens the second piece of every kind
  EXPECT_EQ(Stars(), 1);
  EXPECT_FALSE(Manager().unlockedFurnitureOnThisLevel.empty());
  EXPECT_FALSE(HomeDecorManager::Data().recentlyUnlockedFurnitureIndexes.empty());
  // The list still holds what the first win unlocked, so finding it empty afterwards shows that a
  // win which unlocks nothing clears it.
  Manager().OnLevelCompleted({0, 54, 1}, false);
  EXPECT_TRUE(Manager().unlockedFurnitureOnThisLevel.empty());
  Manager().OnLevelCompleted({0, 54, 0}, true);
  EXPECT_TRUE(Manager().unlockedFurnitureOnThisLevel.empty());
  EXPECT_EQ(Stars(), 3);
}

TEST_F(HomeRules, TheLobbyDoorShowsFromThirtyStarsWithTheTenThatAreLeft) {
  StartAt(45);
  G::userData->Tutorial.StartTutorial(TutorialType::HomeDecorTeaser);
  G::userData->Tutorial.FinishTutorial(TutorialType::HomeDecorTeaser);
  // The progress text counts from 30 stars: 35 gives 35 - 30 = 5 of 10. At 29 the door is hidden,
  // so no text is looked for.
  const struct {
    int stars;
    bool shown;
    const char* progress;
  } cases[] = {{29, false, ""}, {30, true, "\"0/10\""}, {35, true, "\"5/10\""}, {40, true, "\"10/10\""}};
  for (const auto& [stars, shown, progress] : cases) {
    SCOPED_TRACE(stars);
    SetStars(stars);
    const auto button = G::lobbyUI->homeDecorHUD;
    // SetStars writes the balance straight into the save, so the button is told to refresh before
    // it is looked at.
    button->ForceRefreshTeaserProgress();
    button->Setup();
    Play("wait 0.5");
    EXPECT_EQ(Sees("homeDecorButton"), shown);
    if (shown) EXPECT_TRUE(Sees(progress));
  }
  Picture("lobby_door_teaser");
}

TEST_F(HomeRules, AFinishedHouseEarnsOneStarAfter334SecondsAndAtMostTen) {
  StartAt(45);
  SetStars(0);
  auto& home = HomeDecorManager::Data();
  for (int room = 0; room < 5; ++room) home.HouseProgressDatas.push_back({{0, room}, true});
  // The offsets below are exact to the second and share this one reading. A second passing before
  // the checks would turn 333 into 334 and open the claim early.
  const int64_t now = G::time->NowUnixTimeStamp();
  // The list has one entry per house, so this single value is house 0's last claim. With 333
  // seconds gone the timer already reads 0, while the claim opens one second later.
  home.locationLastClaimOfflineEarning = {now - 333};
  EXPECT_FALSE(Manager().IsOfflineEarningClaimable(0));
  EXPECT_EQ(Manager().GetTimerToMinimumClaimableAmountInSecs(0), 0);
  home.locationLastClaimOfflineEarning = {now - 334};
  EXPECT_TRUE(Manager().IsOfflineEarningClaimable(0));
  // Ten hours are 36000 seconds, which at 334 a star would be about 107 stars; the cap leaves 10.
  home.locationLastClaimOfflineEarning = {now - 10 * 3600};
  EXPECT_EQ(Manager().GetClaimableStars(0), 10);
  double stars = 0;
  EXPECT_TRUE(Manager().ClaimLocationOfflineEarning(0, stars));
  EXPECT_EQ(stars, 10);
  EXPECT_EQ(Stars(), 10);
  // The claim moved the last claim time up to now, so a second one straight after it finds nothing
  // and the timer starts again from 333.
  EXPECT_FALSE(Manager().ClaimLocationOfflineEarning(0, stars));
  EXPECT_EQ(Manager().GetTimerToMinimumClaimableAmountInSecs(0), 333);
  // Another house, never finished, earns nothing.
  EXPECT_EQ(Manager().GetClaimableStars(1), 0);
}

// A cloud load or a reset replaces the record; the next data load gives it every part again, sized to the table.
TEST_F(HomeRules, AReplacedRecordIsCompletedAtTheDataLoadAndTheShopCountsIntoIt) {
  StartAt(45);
  // A default record stands for one that a load or a reset put in place, before its arrays are
  // sized to the furniture table.
  G::userData->homeDecorData = HomeDecorData{};
  Manager().OnPlayerDataLoaded("");
  const auto& home = HomeDecorManager::Data();
  const size_t furniture = G::dbService->GetFurnitureDB().size();
  EXPECT_EQ(home.furnitureInventoryArray.size(), furniture);
  EXPECT_EQ(home.furniturePurchaseCounts.size(), furniture);
  EXPECT_TRUE(home.lastUnlockedHouseInfo.IsEquals({0, 0}));
  EXPECT_EQ(Manager().GetAvailableFurnitureCount(0), 0);

  SetStars(10);
  FurniturePurchaseResult result{};
  // The purchase indexes both arrays by furniture index, so it relies on the sizing done by the
  // data load above. The remaining stock is worked out as the row's stock less the purchase count.
  ASSERT_TRUE(Manager().shopManager.TryPurchaseFurniture(0, 1, result));
  EXPECT_EQ(HomeDecorManager::Data().furniturePurchaseCounts[0], 1);
  EXPECT_EQ(HomeDecorManager::Data().furnitureInventoryArray[0], 1);
  EXPECT_EQ(Manager().shopManager.GetFurnitureRemainingStock(0), G::dbService->GetFurnitureDB()[0].stock - 1);
}

// A table that grew keeps the counts and adds zeros; one that shrank drops what lies past its end.
TEST_F(HomeRules, ThePerFurnitureCountsFollowTheLengthOfTheTable) {
  StartAt(45);
  const size_t furniture = G::dbService->GetFurnitureDB().size();
  auto& home = HomeDecorManager::Data();
  // One array is too short and the other five too long, so a single load shows both directions.
  // Index 2 is the first entry that has to be added, hence the zero expected there.
  home.furnitureInventoryArray = {4, 2};
  home.furniturePurchaseCounts = std::vector<int32_t>(furniture + 5, 1);
  Manager().OnPlayerDataLoaded("");
  ASSERT_EQ(home.furnitureInventoryArray.size(), furniture);
  EXPECT_EQ(home.furnitureInventoryArray[0], 4);
  EXPECT_EQ(home.furnitureInventoryArray[2], 0);
  EXPECT_EQ(home.furniturePurchaseCounts.size(), furniture);
}

TEST_F(HomeRules, RandomFurnitureComesFromTheNearestHouseThatHasAPool) {
  StartAt(45);
  auto& pools = G::dbService->db->homeDecorFurnitureGachaDbs;
  ASSERT_GE(pools.size(), 2u);
  auto& home = HomeDecorManager::Data();
  // With 3 rows this would be house 5, while the last valid row is 2; the draw then falls back to
  // the last row's pool.
  home.lastUnlockedHouseInfo = {static_cast<int>(pools.size()) + 2, 0};  // a house past the table's rows
  const auto drawn = Manager().GetGachaRewards(5);
  ASSERT_EQ(drawn.size(), 5u);
  for (const auto& piece : drawn) {
    EXPECT_EQ(piece.type, CurrencyType::Furniture);
    EXPECT_THAT(pools.back().pool, testing::Contains(piece.id));
  }
  home.lastUnlockedHouseInfo = {1, 0};
  // House 1 keeps its row but loses its pool, so the draw steps down to house 0. The table itself
  // is edited, so the pool is put back afterwards; EXPECT_THAT does not leave the test on a
  // failure, so that line is still reached.
  const auto kept = std::exchange(pools[1].pool, {});
  for (const auto& piece : Manager().GetGachaRewards(3)) EXPECT_THAT(pools[0].pool, testing::Contains(piece.id));
  pools[1].pool = kept;
  EXPECT_TRUE(Manager().GetGachaRewards(0).empty());
}

TEST_F(HomeRules, APieceIsPricedInStarsElseGemsAndStockRunsOutBeforeTheBalance) {
  StartAt(45);
  const auto& rows = G::dbService->GetFurnitureDB();
  // A star cost of 0 marks a piece that is paid for in gems.
  const auto gemPiece = std::ranges::find_if(rows, [](const auto& row) { return row.starCost == 0; });
  ASSERT_NE(gemPiece, rows.end());
  SetStars(0);
  G::userData->Currencies.Gems = 0;
  FurniturePurchaseResult result{};
  EXPECT_FALSE(Manager().shopManager.TryPurchaseFurniture(0, 0, result));
  EXPECT_EQ(result, FurniturePurchaseResult::InsufficientStars);
  EXPECT_FALSE(Manager().shopManager.TryPurchaseFurniture(gemPiece->index, 0, result));
  EXPECT_EQ(result, FurniturePurchaseResult::InsufficientGems);
  // The balance is still 0, which gave InsufficientStars for this same piece above. Getting
  // InsufficientStock now shows that the stock is checked first.
  HomeDecorManager::Data().furniturePurchaseCounts[0] = rows[0].stock;
  EXPECT_FALSE(Manager().shopManager.TryPurchaseFurniture(0, 0, result));
  EXPECT_EQ(result, FurniturePurchaseResult::InsufficientStock);
  EXPECT_EQ(Manager().shopManager.GetFurnitureRemainingStock(0), 0);
}

// A piece unlocks with the win of its own level: while that level is the highest one open, the shop neither sells it
// nor counts it as affordable, however many stars there are.
TEST_F(HomeRules, APieceIsForSaleOnlyOnceItsUnlockLevelIsWon) {
  StartAt(45);
  SetStars(1000);
  const auto& rows = G::dbService->GetFurnitureDB();
  // An unlock level above 1 leaves at least one won level in the first case, and a star price
  // makes the 1000 stars count.
  const auto piece =
      std::ranges::find_if(rows, [](const auto& row) { return row.unlockLevel > 1 && row.starCost > 0; });
  ASSERT_NE(piece, rows.end());
  auto& levels = G::userData->Progress.Levels;
  // The second case wins every level up to the unlock level and expects the next one to be open,
  // so the list needs an entry beyond it.
  ASSERT_GT(levels.size(), static_cast<size_t>(piece->unlockLevel));
  // The list of affordable pieces is rebuilt before it is searched; without that it would still
  // describe the previous case.
  const auto listed = [&piece] {
    Manager().shopManager.RefreshPurchasableFurnitureNotification();
    return std::ranges::find(Manager().purchasableFurnitureIndexes, piece->index) !=
           Manager().purchasableFurnitureIndexes.end();
  };
  // For a piece with unlock level 55, winning 54 levels leaves 55 as the highest open one and the
  // piece is not for sale; winning 55 opens 56 and the piece is.
  const struct {
    int wonUpTo;  // levels 1 to this one won, the next one open
    bool forSale;
  } cases[] = {{piece->unlockLevel - 1, false}, {piece->unlockLevel, true}};
  for (const auto& [wonUpTo, forSale] : cases) {
    SCOPED_TRACE(wonUpTo);
    // The wins that StartAt left in the save are wiped first, or they would reach past wonUpTo in
    // the lower case.
    std::fill(levels.begin(), levels.end(), 0);
    std::fill(levels.begin(), levels.begin() + wonUpTo, 1);
    ASSERT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), wonUpTo + 1);
    EXPECT_EQ(Manager().shopManager.CheckFurnitureUnlocked(piece->index), forSale);
    EXPECT_EQ(listed(), forSale);
  }
}

// An action waiting for the content runs once when it comes, and not at all when its window has gone meanwhile.
TEST_F(HomeRules, WaitingActionsRunOnceAndNotForAWindowThatClosed) {
  StartAt(45);
  Play("wait 5");
  ASSERT_TRUE(Manager().assetsReady);
  // The content has already arrived, so the flag is lowered by hand to make the actions below
  // wait.
  Manager().assetsReady = false;
  int kept = 0, dropped = 0;
  const Ref<Object> gone = New<Object>();
  Manager().WaitingHomeDecorAssetsReady([&kept] { ++kept; });
  Manager().WaitingHomeDecorAssetsReady([&dropped] { ++dropped; }, gone);
  // This object plays the window: it is destroyed after its action is queued and before the
  // content comes, which is what must drop the action.
  Destroy(gone);
  Play("wait 0.1");
  Detach(Manager().DownloadBundles(true));
  Play("wait 5");
  EXPECT_TRUE(Manager().assetsReady);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
  // A second arrival would raise kept to 2 if the action had stayed in the queue after it ran.
  Detach(Manager().DownloadBundles(true));
  Play("wait 5");
  EXPECT_EQ(kept, 1);
}

}  // namespace

namespace {

// The rent of a finished house is collected from its card in the house choice.
TEST_F(HomeRules, TheRentOfAFinishedHouseIsCollectedFromItsCard) {
  StartAt(100);
  EnterLatestRoom();
  auto& home = HomeDecorManager::Data();
  // Entering the room may have left progress of its own, so the list is rebuilt with exactly the
  // five finished rooms of house 0.
  home.HouseProgressDatas.clear();
  for (int room = 0; room < 5; ++room) home.HouseProgressDatas.push_back({{0, room}, true});
  home.lastUnlockedHouseInfo = {1, 0};
  // 400 seconds are past the 334 that one star takes and well short of a second, so the few
  // seconds played below do not change the amount.
  home.locationLastClaimOfflineEarning = {G::time->NowUnixTimeStamp() - 400};
  // EnterLatestRoom leaves at least 40 stars behind, so the balance is cleared only after it and
  // the single star of rent can be read directly.
  SetStars(0);
  G::uiRoot->ShowHomeDecorRoomSelectionPopup();
  Play("until HomeDecorRoomSelectionPopup\nwait 2");
  Picture("house_selection_rent");
  Play("tap House0/collectRentButton\nwait 2");
  EXPECT_EQ(Stars(), 1);
  EXPECT_FALSE(Manager().IsOfflineEarningClaimable(0));
}

}  // namespace
