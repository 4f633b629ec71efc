// A window's balance counters write their amounts as its prices and rewards do, so that "1500" never stands over
// "1,000" in one window.
#include <gmock/gmock.h>

#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class WindowCountersTest : public GameTest {};

TEST_F(WindowCountersTest, BalancesAreGroupedAsTheWindowsOtherAmountsAre) {
  Play("start-at 140\nuntil playButton\nwait 3");
  G::sagaMapService->SetCurrentMapCash(1500);
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  // Tops the gems up to 2500 from what the save holds: with 40 gems it deposits 2460.
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(2500 - gems), CurrencyOperationContext::Debug());
  G::currencyTweens->ResetAllValues();

  // A row holds its way in and its way out, so that each pass ends with its window gone and the
  // next row's tap starts from the lobby again.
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
    // Both rows use the same counter names, so a failure has to name its window too.
    SCOPED_TRACE(window);
    open();
    Play(fmt::format("until {}\nwait 1", window));
    for (const char* counter : counters) {
      const auto label = OnScreen::Find(fmt::format("{}/{}", window, counter));
      // A missing counter ends the whole test here, before its texts are read, and the windows
      // after it go unchecked.
      ASSERT_TRUE(label) << counter;
      const auto texts = OnScreen::TextsOf(label);
      // The label must show exactly one text: a second one beside "1,500" fails as an ungrouped
      // "1500" does.
      EXPECT_THAT(texts, testing::ElementsAre(std::string(counter) == "gemsText" ? "2,500" : "1,500")) << counter;
    }
    Play(fmt::format("tap {}\nuntil-gone {}\nwait 1", close, window));
  }
}

// The home's own counters, in the room and in its shop over it, as the rest of the game writes them.
TEST_F(WindowCountersTest, TheHomesStarsAndGemsAreGroupedInTheRoomAndItsShop) {
  Play("start-at 140\nuntil playButton\nwait 3");
  HomeDecorManager::Data().unlocked = HomeDecorManager::Data().freeStarsGiven = true;
  G::userData->Currencies.Stars = 1500;
  G::userData->Currencies.Gems = 2500;
  G::currencyTweens->ResetAllValues();
  G::lobbyUI->homeDecorHUD->Setup();
  Play("wait 1\ntap homeDecorButton\nuntil homeDecorShopButton\nwait 4");
  while (Sees("Dialog")) Play("tap Dialog\nwait 1");
  // ASSERT_TRUE returns from this lambda alone: a label missing in the room skips the room's
  // remaining counters, and the shop is still opened and checked.
  const auto expectGrouped = [](const std::string& window) {
    // The element type comes from the first entry, so the later one can be written in bare braces.
    for (const auto& [counter, shown] : {std::pair{"starCountText", "1,500"}, {"gemsText", "2,500"}}) {
      // The room and the shop name their counters alike, so the window's name in the path tells
      // which of the two is read.
      const auto label = OnScreen::Find(fmt::format("{}/{}", window, counter));
      ASSERT_TRUE(label) << window << "/" << counter;
      EXPECT_THAT(OnScreen::TextsOf(label), testing::ElementsAre(shown)) << window << "/" << counter;
    }
  };
  expectGrouped("HomeDecorRoomView");
  Play("tap homeDecorShopButton\nuntil HomeDecorShopPopup\nwait 2");
  expectGrouped("HomeDecorShopPopup");
}

}  // namespace
