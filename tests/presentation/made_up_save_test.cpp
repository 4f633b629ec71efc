// The made-up save under the lesson rows holds what a new player's road holds where each row stands: the coins that
// the levels won paid at the least by their goals and bonuses, and the home as her visits left it, with the pieces
// that the levels won unlocked still listed as new until a visit's shop lists them. Each is held against the road as
// the bot plays it, as far on as the row; and its rooms' slots are filled only as the room shows them.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/home_decor_rows.h"
#include "data/db/level_rows.h"
#include "data/db/station_rows.h"
#include "data/db/table_queries.h"
#include "data/save/player_special_events.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/home_pieces.h"
#include "drive/lessons_met.h"
#include "drive/start_at.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition.h"
#include "support/game_test.h"
#include "support/road_rows.h"

namespace {

// The coins that the player holds, in the purse of the map that the next level's spa pays from, with those that the
// upgrades that she holds of every spa claimed cost her: all that the levels and the claims paid her, whatever she
// spent of it at the windows.
int64_t CoinsHeldOrSpentOnUpgrades() {
  UpgradeService::UpgradeList held;
  for (int spa = 0; spa < G::userData->Progress.SageLocationClaimedId; ++spa) {
    for (const StationUpgradeConfig& row :
         ListOf(G::dbService->GetStationUpgradeDBFrom(spa), &StationUpgradeDB::configs)) {
      if (!G::upgradeService->IsUpgradePurchased(row, false)) continue;
      held.push_back({.GroupId = row.upgradeGroup,
                      .Level = row.upgradeLevel,
                      .Location = spa,
                      .Task = row.task,
                      .Type = row.stationType});
    }
  }
  return G::sagaMapService->GetCurrentMapCash() + G::upgradeService->GetUpgradeListPriceCoinsTotal(held, false);
}

// The claims that a player holds made: the last chest, spa and level's gift box claimed.
std::tuple<int, int, int> ClaimsMade() {
  const Progress& progress = G::userData->Progress;
  return {progress.SagaChestClaimedId, progress.SageLocationClaimedId, progress.SagaBoxClaimedId};
}

// A sub-level that the road played, and the coins that its goal asked there: the coins or tips to earn, or the share
// of what its customers could pay at the spa's prices then; none for a goal of customers or of likes.
struct GoalOfCoins {
  LevelInfoData level;
  WinType type;
  int64_t asked = 0;
};
bool IsOfCoins(WinType type) {
  return type == WinType::Money || type == WinType::Tips || type == WinType::DynamicMoney;
}

// What the road's lobby held as far on: the coins held or spent on upgrades, those that the claims on the way paid,
// and the sub-levels won.
struct CoinsOnTheRoad {
  int64_t earned = 0, byTheClaims = 0;
  int won = 0;
};

class MadeUpSaveTest : public GameTest {};

// Each row's made-up save holds, in coins or in the upgrades that they bought, at the least what the claims on the
// road's way paid there and what the levels won paid by their goals of coins and their bonus coins: the coins or tips
// that the level asked, and for a goal worked out from the bills of its customers, what it comes to at the spa's
// prices then, as the upgrades that the save's own walk had bought by that level's window raised them (a made-up save
// of the level after it holds just those). Nine of the levels from 10 to 30 ask such a goal: a save whose levels paid
// nothing for it holds some 400 coins too few before level 11 and 3,600 before 30, its windows and upgrade screen
// offering upgrades that every player there has bought; one that paid it at the first prices, before any upgrade, 70
// too few before 11; one whose goals of tips paid nothing 130 too few before 23. And no more than the road's, which
// earned more than each goal asked.
TEST_F(MadeUpSaveTest, EachRowsSaveHoldsWhatTheGoalsOfCoinsOnTheWayPaidAtTheLeast) {
  StartAt(game, 1);
  std::map<HowFar, CoinsOnTheRoad> onTheRoad;
  // By the sub-levels won before each was played.
  std::map<int, GoalOfCoins> goals;
  {
    int64_t coins = G::sagaMapService->GetCurrentMapCash(), byTheClaims = 0;
    auto claimed = ClaimsMade();
    int wonBefore = std::get<2>(HowFarNow());
    std::optional<GoalOfCoins> playing;
    const EachFrameWatch watching(game, [&] {
      const int64_t now = G::sagaMapService->GetCurrentMapCash();
      // A claim pays all its coins in the frame that makes it.
      if (ClaimsMade() != claimed && now > coins) byTheClaims += now - coins;
      claimed = ClaimsMade();
      coins = now;
      const int won = std::get<2>(HowFarNow());
      if (G::sceneLoader->StageType == StageType::Lobby) {
        onTheRoad.try_emplace(HowFarNow(), CoinsOnTheRoad{CoinsHeldOrSpentOnUpgrades(), byTheClaims, won});
      }
      // The level just won counts among those won as its result shows: the goal that it asked while it ran is one
      // that a win paid.
      if (won > wonBefore && playing) goals[won - 1] = *playing;
      wonBefore = won;
      if (G::sceneLoader->StageType != StageType::Level || !G::levelDataStorage || !G::levelProgress ||
          G::levelProgress->LevelState != LevelState::Running)
        return;
      const LevelInfoData played = G::levelDataStorage->LevelInfo;
      const std::optional<WinCondition> goal = G::levelDataService->GetWinCondition(played);
      if (!goal) {
        playing.reset();
        return;
      }
      const int64_t asked =
          IsOfCoins(goal->winType) ? G::levelProgress->GetObjectiveResultAndGoal(*goal).goalAmount : 0;
      playing = GoalOfCoins{played, goal->winType, asked};
    });
    PlayTo(game, kRoadsEnd);
  }
  // Each level won at the least: its goal, one worked out from the bills at the upgrades that the made-up road held at
  // that level's window, and the bonus coins that its win pays beside.
  std::map<int, int64_t> leastPaid;
  for (const auto& [won, goal] : goals) {
    leastPaid[won] = goal.asked;
    if (goal.type == WinType::DynamicMoney) {
      StartAt(game, G::sagaMapService->ConvertToLevelIndex(goal.level) + 2, {.asOnTheRoad = true});
      leastPaid[won] = G::upgradeService->DynamicTargetOf(goal.level);
    }
    for (const PlayerCurrency& bonus : ListOf(G::sagaMapService->GetLevelData(goal.level), &LevelDB::extraRewards)) {
      if (bonus.type == CurrencyType::Coins) leastPaid[won] += bonus.count;
    }
  }
  EachRowsSaveAsFarOnAs(game, onTheRoad, [&](const LessonMet& met, const CoinsOnTheRoad& road) {
    int64_t atTheLeast = road.byTheClaims;
    for (const auto& [won, paid] : leastPaid) {
      if (won < road.won) atTheLeast += paid;
    }
    const int64_t held = CoinsHeldOrSpentOnUpgrades();
    const std::string row =
        fmt::format("{}'s row before level {} holds {} coins or their upgrades", met.tutorial, met.level, held);
    EXPECT_GE(held, atTheLeast) << row << ", and the claims, the goals and the bonus coins on the road's way there "
                                << "paid " << atTheLeast << " at the least";
    EXPECT_LE(held, road.earned) << row << ", and the road's " << road.earned;
  });
}

// The home as a player's save holds it: whether it is open, the stars to spend on it, the room that she furnishes and
// the pieces in the slots of each room, and the pieces that the levels won unlocked that no shop has listed since,
// which the home marks as new: the door in the lobby, the room's shop button and each slot that takes one.
std::string TheHomeHeld() {
  const HomeDecorData& home = HomeDecorManager::Data();
  std::vector<std::string> placed;
  for (const AppliedDecorationData& piece : home.appliedDecorationData) {
    placed.push_back(
        fmt::format("{} in {}-{} slot {}", piece.furnitureIndex, piece.houseIndex, piece.roomIndex, piece.slotIndex));
  }
  std::ranges::sort(placed);
  std::vector<int> listedNew = home.recentlyUnlockedFurnitureIndexes;
  std::ranges::sort(listedNew);
  return fmt::format("{}, {} stars, furnishing {}-{}, pieces {}, new {}", home.unlocked ? "open" : "shut",
                     G::playerCurrencyService->GetCount(CurrencyType::Stars), home.lastUnlockedHouseInfo.houseIndex,
                     home.lastUnlockedHouseInfo.roomIndex, placed, listedNew);
}

// Each lobby row's save holds the home that the road's holds under her line there, to the first map's end: the home
// opened and the rooms furnished as her stars paid for them, and, under the next map's lesson before level 101, the
// eleven pieces that levels 55 and 95 unlocked in the categories of the newest rooms then, less those that the shops
// of her visits since listed. The door's mark there shows whatever the list holds, the stars buying a piece, so the
// lobby alone does not tell a save whose levels listed no piece, or whose visits cleared none, from the road's.
TEST_F(MadeUpSaveTest, EachLobbyRowsSaveHoldsTheHomeThatTheRoadsHoldsUnderHerLine) {
  HoldEachLobbyRowAgainstTheRoad(game, kFarRoadsEnd, TheHomeHeld, [&](const LessonMet& met, const std::string& road) {
    StartAt(game, met.level, SaveOf(met));
    Play("until playButton\nwait 3");
    EXPECT_EQ(TheHomeHeld(), road) << met.tutorial << "'s lobby row before level " << met.level
                                   << " holds that home, and the road's this";
  });
}

// The spa pass as a player's save holds it: the tier that her levels' points reached and the points towards the next,
// the free rewards claimed, how often its window showed and at which tier it last popped up by itself, and whether a
// tier came since she last saw it.
std::string TheSpaPassHeld() {
  const SpaPassPlayerData& pass = G::userData->PlayerSpecialEvents.SpaPass;
  if (pass.Id == 0) return "no pass";
  std::vector<int32_t> claimed = pass.ClaimedTiersFree;
  std::ranges::sort(claimed);
  return fmt::format("tier {} and {} points, free rewards {} claimed, shown {} times, last popped up at tier {}{}",
                     pass.CurrentTier, pass.Experience, claimed, pass.SpaPassShownTimes,
                     pass.lastTierEventClaimAutoPopup, pass.NewBadge ? ", something new" : "");
}

// Each lobby row's save holds the spa pass that the road's holds under her line there, to the first map's end: the
// pass started as level 23 was won, ten points for each level won since, its first reward claimed at its lesson and
// those that its window showed waiting each time that it popped up by itself, where the rows' saves held a pass just
// started, its first reward's goods paid and the reward still to claim.
TEST_F(MadeUpSaveTest, EachLobbyRowsSaveHoldsTheSpaPassThatTheRoadsHoldsUnderHerLine) {
  HoldEachLobbyRowAgainstTheRoad(
      game, kFarRoadsEnd, TheSpaPassHeld, [&](const LessonMet& met, const std::string& road) {
        StartAt(game, met.level, SaveOf(met));
        Play("until playButton\nwait 3");
        EXPECT_EQ(TheSpaPassHeld(), road)
            << met.tutorial << "'s lobby row before level " << met.level << " holds that spa pass, and the road's this";
      });
}

// A made-up home fills a slot only once the room shows it, which it does once the slots that it requires are filled,
// as the bot, which picks among the slots shown, fills it. In the first room, its other mandatory slots filled, with
// the stars of the cheapest piece for the slot that requires another: while a piece for the required slot is sold for
// stars, that slot is picked; once every piece for it is sold out, none, the slot that requires it waiting, where a
// save that asked only the order and the stars would fill it. No road meets such a pick, so no row holds it: a home
// furnished with stars stops at the second house's living room, its walls' paints sold out for stars, and up to there
// each required slot's cheapest piece costs no more stars than the requiring slot's.
TEST_F(MadeUpSaveTest, AMadeUpHomeFillsNoSlotBeforeTheSlotsThatItRequires) {
  const HouseInfoData firstRoom{};
  StartAt(game, 1);
  const std::vector<HomeDecorRoomProgressionSetting> slots =
      G::dbService->GetRoomProgressionDBList(firstRoom.houseIndex, firstRoom.roomIndex);
  const auto requiring = std::ranges::find_if(slots, [](const HomeDecorRoomProgressionSetting& slot) {
    return slot.isMandatory && !slot.requirements.empty();
  });
  ASSERT_NE(requiring, slots.end()) << "no mandatory slot of the first room requires another";
  const HomeDecorRoomProgressionSetting& required = slots.at(requiring->requirements.front());
  const auto piecesFor = [](std::string_view slotCategory) {
    return G::dbService->GetFurnitureDBsForSlotCategory(slotCategory);
  };
  // The stars of the cheapest piece sold for stars.
  int64_t starsForIt = std::numeric_limits<int64_t>::max();
  for (const auto& piece : piecesFor(requiring->slotCategory)) {
    if (piece->starCost > 0) starsForIt = std::min<int64_t>(starsForIt, piece->starCost);
  }
  struct Case {
    std::string_view what;
    bool requiredSoldOut;
    std::optional<int> picked;
  };
  const Case cases[] = {
      {"pieces for the required slot on sale", false, required.slotIndex},
      {"every piece for the required slot sold out", true, std::nullopt},
  };
  for (const Case& each : cases) {
    StartAt(game, 1);
    HomeDecorData& home = HomeDecorManager::Data();
    home.unlocked = true;
    for (const HomeDecorRoomProgressionSetting& slot : slots) {
      if (!slot.isMandatory || slot.slotIndex == required.slotIndex || slot.slotIndex == requiring->slotIndex) continue;
      home.appliedDecorationData.push_back({.houseIndex = firstRoom.houseIndex,
                                            .roomIndex = firstRoom.roomIndex,
                                            .slotIndex = slot.slotIndex,
                                            .furnitureIndex = piecesFor(slot.slotCategory).front()->index});
    }
    if (each.requiredSoldOut) {
      for (const auto& piece : piecesFor(required.slotCategory)) {
        if (std::ssize(home.furniturePurchaseCounts) <= piece->index) {
          home.furniturePurchaseCounts.resize(piece->index + 1);
        }
        home.furniturePurchaseCounts[piece->index] = piece->stock;
      }
    }
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(starsForIt),
                                         CurrencyOperationContext::LevelCompletedReward());
    const std::optional<SlotAndPiece> next = NextSlotOf(firstRoom);
    EXPECT_EQ(next ? std::optional<int>(next->slot) : std::nullopt, each.picked)
        << "with " << each.what << ", " << starsForIt << " stars, slot " << requiring->slotIndex << " requiring slot "
        << required.slotIndex;
  }
}

}  // namespace
