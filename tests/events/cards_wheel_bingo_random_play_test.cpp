// Random taps and drags from the open wheel, the open card collections and the open team bingo, with gems and bingo
// tokens to spend on spins, chests and calls, in rounds that each start from a game killed wherever the last round
// left it: no balance goes below nothing, nothing is logged as an error, and the window opens again after every
// restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/script.h"
#include "support/game_test.h"

namespace {

struct RandomPlay {
  const char* window;
  const char* open;  // From the lobby, until the window is ready for a tap.
};

// The button that closes what stands over the lobby; none when the lobby's Play button takes a tap.
std::string WayOutOverTheLobby() {
  std::string way;
  for (const auto& object : OnScreen::Touchables()) {
    if (object->name == "playButton") return "";
    if (object->name == "closeButton" || object->name == "confirmButton") way = object->name;
  }
  return way;
}

class CardsWheelBingoRandomPlay : public GameTest, public testing::WithParamInterface<RandomPlay> {
 protected:
  static constexpr int kLevel = 60;
  void SetUp() override { Play(fmt::format("start-at {}\nuntil playButton\nwait 1", kLevel)); }
};

TEST_P(CardsWheelBingoRandomPlay, KeepsEveryBalanceThroughRestarts) {
  constexpr int kRounds = 8;
  constexpr int kInputsPerRound = 75;
  for (int round = 0; round < kRounds; ++round) {
    // A round may end anywhere: in a level, in a shop, or with the player's data deleted from the settings, after
    // which the game starts a new player's save, where neither window is open yet.
    if (round > 0) KillAndBoot();
    if (G::userData->Progress.MaxUnlockedLevel < kLevel) {
      game.Quit();
      Play(fmt::format("start-at {}", kLevel));
    }
    G::playerCurrencyService->TryDeposit(std::vector{PlayerCurrency::Gems(1000), PlayerCurrency::BingoToken(100)},
                                         CurrencyOperationContext::Debug());
    Play("until playButton\nwait 2");
    // A purchase that the last round's taps made is delivered at the boot, whose thanks then stand over the lobby
    // with what the purchase brings, as a new manager's welcome: a player closes them before going back to the window.
    for (int closed = 0;; ++closed) {
      const std::string way = WayOutOverTheLobby();
      if (way.empty()) break;
      ASSERT_LT(closed, 5) << "round " << round << ": the lobby stays covered\n" << OnScreen::Describe();
      Play(fmt::format("tap {}\nwait 1", way));
    }
    Play(GetParam().open);
    ASSERT_TRUE(Sees(GetParam().window)) << "round " << round;
    // Each round its own dice, so that the rounds do not retrace one another.
    std::istringstream monkey(fmt::format("monkey {}", kInputsPerRound));
    Script(game, 100 + round).Run(monkey, "random play");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CardsWheelBingoRandomPlay,
    testing::Values(RandomPlay{"LotteryWheel", "tap lotteryWheelBadge\nuntil LotteryWheel/closeButton\nwait 1"},
                    RandomPlay{"CardCollectionWindow", "tap cardsOpenButton\nuntil CardCollectionWindow\nwait 1"},
                    RandomPlay{"BingoWindow", "tap teamButton\nuntil BingoWindow/closeButton\nwait 1"}),
    [](const testing::TestParamInfo<RandomPlay>& play) { return std::string(play.param.window); });

}  // namespace
