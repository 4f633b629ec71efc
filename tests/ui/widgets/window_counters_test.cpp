// A window's balance counters write their amounts as its prices and rewards do, so that "1500" never stands over
// "1,000" in one window.
#include <gmock/gmock.h>

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "drive/on_screen.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"

namespace {

class WindowCountersTest : public GameTest {};

TEST_F(WindowCountersTest, BalancesAreGroupedAsTheWindowsOtherAmountsAre) {
  Play("start-at 140\nuntil playButton\nwait 3");
  G::sagaMapService->SetCurrentMapCash(1500);
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(2500 - gems), CurrencyOperationContext::Debug());
  G::currencyTweens->ResetAllValues();

  const struct {
    const char* window;
    std::function<void()> open;
    std::vector<const char*> counters;
    const char* close;
  } windows[] = {
      {"CollectionBookPopup", [this] { Play("tap bookButton"); }, {"coinsText", "gemsText"}, "buttonClose"},
      {"LotteryWheel",
       [this] { Play("tap lotteryWheelBadge"); },
       {"coinsText", "gemsText"},
       "LotteryWheel/closeButton"},
  };
  for (const auto& [window, open, counters, close] : windows) {
    SCOPED_TRACE(window);
    open();
    Play(fmt::format("until {}\nwait 1", window));
    for (const char* counter : counters) {
      const auto label = OnScreen::Find(fmt::format("{}/{}", window, counter));
      ASSERT_TRUE(label) << counter;
      const auto texts = OnScreen::TextsOf(label);
      EXPECT_THAT(texts, testing::ElementsAre(std::string(counter) == "gemsText" ? "2,500" : "1,500")) << counter;
    }
    Play(fmt::format("tap {}\nuntil-gone {}\nwait 1", close, window));
  }
}

}  // namespace
