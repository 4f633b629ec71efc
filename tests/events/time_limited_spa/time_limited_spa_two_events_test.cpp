// A player who stays away from the end of one event into the next: on return the old event is settled by its own
// design data, and the new one is there to join. A player inside the event when it ends finishes it there first.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/time_manager.h"
#include "ui/animation/currency_tweens.h"

namespace {

class TlsTwoEvents : public TimeLimitedSpaTest {
 protected:
  void CloseWindowsAsTheyCome() {
    for (int window = 0; window < 10; ++window) {
      Play("wait 2");
      const char* open = nullptr;
      for (const char* close : {"Windows/closeButton", "Windows/CloseButton", "Windows/btnClose"}) {
        if (!open && Sees(close)) open = close;
      }
      if (!open) return;
      Play(fmt::format("tap {}\nwait 1", open));
    }
  }
};

int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }

TEST_F(TlsTwoEvents, AwayThroughTheEndTheOldEventPaysItsChestAndCoinsAndTheNewOneIsJoined) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  WinTheFirstBlock();
  // The first chest is left unclaimed, and the player goes back to the spa and away.
  ASSERT_TRUE(G::timeLimitedSpaManager->IsCurrentChestClaimable());
  Sized("tls_lobby_chest_waiting");
  Play("tap eventSpaBackButton\nuntil sagaMapButton\nwait 2");
  G::userData->Currencies.CoinsTLS = 10001;
  const std::string oldTheme = Saved().bundleId;
  // What the player is owed: the first chest, and the conversion of 10001 coins (30 gems and one of three boosters).
  std::map<CurrencyType, int64_t> owed = {{CurrencyType::Gems, 30},
                                          {CurrencyType::BoostAssistantSpeed, 1},
                                          {CurrencyType::BoostStationSpeed, 1},
                                          {CurrencyType::BoostCoins, 1}};
  const auto chest = G::timeLimitedSpaManager->GetChestReward(1);
  for (const PlayerCurrency& item : chest.at(0).Items) owed[item.type] += item.count;
  std::map<CurrencyType, int64_t> expected;
  for (const auto& [type, count] : owed) expected[type] = Count(type) + count;

  // Back a day into the next week's event.
  const int64_t away = Saved().endTime - G::time->NowUnixTimeStamp() + 86400;
  Play(fmt::format("skip {}\nwait 10", away));
  const std::string newTheme = G::liveEventManager->activeTimeLimitedSpa->themeId;
  EXPECT_NE(newTheme, oldTheme);
  for (const auto& [type, count] : expected) EXPECT_EQ(Count(type), count) << EnumName(type);
  EXPECT_EQ(Saved().bundleId, newTheme);
  EXPECT_TRUE(Saved().isActive);
  EXPECT_EQ(Saved().currentLevel, 1);
  EXPECT_EQ(Saved().chestClaimedId, 0);
  EXPECT_EQ(G::userData->Currencies.CoinsTLS, 0);

  // A week away brings the lobby's own windows first, each closed as it comes; then the badge leads into the new
  // event's first visit.
  CloseWindowsAsTheyCome();
  // No window showed that payment, so the counters show the balances at once.
  EXPECT_EQ(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value(), Gems());
  Play("tap timeLimitedSpaBadgeButton\nwait 5");
  Play("until Dialog\nwait 1\ntap Dialog\nuntil tlsSagaMapWindow/Level1\nwait 2");
  Sized("tls_next_event_map");
  EXPECT_FALSE(Sees("tlsSagaMapWindow/Level6"));
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay");
  // The old event is paid once: nothing more came with the new one.
  for (const auto& [type, count] : expected) EXPECT_EQ(Count(type), count) << EnumName(type);
}

TEST_F(TlsTwoEvents, ALevelPlayedThroughTheLastMidnightKeepsItsEventUntilItsLobbyHasEndedIt) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  const std::string oldTheme = Saved().bundleId;
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\n"
      "tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 3");
  // The game is put away ten seconds before the end and comes back to the paused level; the day's schedule, fetched
  // at midnight, brings the next week's event while the level is played on.
  const int64_t end = Saved().endTime;
  Play(fmt::format("skip {}\nuntil continueButton\ntap continueButton\nplay-for 30",
                   end - G::time->NowUnixTimeStamp() - 10));
  ASSERT_GT(G::time->NowUnixTimeStamp(), end);
  const std::string newTheme = G::liveEventManager->activeTimeLimitedSpa->themeId;
  ASSERT_NE(newTheme, oldTheme);
  EXPECT_EQ(Saved().bundleId, oldTheme);
  EXPECT_EQ(G::timeLimitedSpaManager->currentEventBundleId(), oldTheme);
  // The guests of the level still get the event's own things in hand.
  const auto handItem =
      G::asset->GetCloneLocationPrefab(AssetPrefabType::HandItem, "hand_item_elixir_0", nullptr, false, true, false);
  EXPECT_TRUE(handItem);
  Destroy(handItem);

  F::DebugEndGame(/*victory=*/true, /*withMoney=*/true);
  Play("until Victory\nwait 3\ntap \"Continue\"\nuntil TimeLimitedSpaIntroPopup\nwait 2");
  Sized("tls_ended_after_its_level");
  EXPECT_EQ(Saved().bundleId, oldTheme);
  EXPECT_TRUE(Saved().hasShowEventEndPopup);
  EXPECT_FALSE(Saved().isActive);

  // What its coins became, and out of the ended event the lobby joins the next one.
  Play(
      "tap TimeLimitedSpaIntroPopup/btnConfirm\nuntil TimeLimitedSpaConversionClaimPopup/claimButton\nwait 2\n"
      "tap TimeLimitedSpaConversionClaimPopup/claimButton\nuntil sagaMapButton\nwait 3");
  CloseWindowsAsTheyCome();
  EXPECT_EQ(Saved().bundleId, newTheme);
  EXPECT_TRUE(Saved().isActive);
  EXPECT_EQ(Saved().currentLevel, 1);
}

}  // namespace
