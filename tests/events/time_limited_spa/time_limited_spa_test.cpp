#include "events/time_limited_spa/time_limited_spa_test.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "ui/lobby/lobby_ui.h"

void TimeLimitedSpaTest::StartAt(int level) {
  if (game.IsRunning()) {
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Play(fmt::format("start-at {}\nuntil playButton\nwait 3", level));
}

void TimeLimitedSpaTest::EnterEvent(bool withLessons) {
  Saved().hasShownTeaserHUDAnimation = true;
  if (!withLessons) Saved().hasShownFTUEIntro = Saved().hasShownFTUEDailyIncome = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\nwait 4");
}

// The developer's way to a won level: the level's own run is covered by the bot's play of whole levels.
void TimeLimitedSpaTest::WinCurrentLevel() {
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nwait 3");
  F::DebugEndGame(/*victory=*/true, /*withMoney=*/true);
  Play("until Victory\nwait 3");
}

void TimeLimitedSpaTest::WinTheFirstBlock() {
  Play("tap tlsSagaMapWindow/Level1");
  for (int level = 1; level <= 4; ++level) {
    WinCurrentLevel();
    Play("tap \"Continue\"");
  }
  WinCurrentLevel();
  // The fifth level's result leads back to the map, by the advert break.
  Play("tap \"Continue\"\nuntil advertClose\nwait 1\ntap advertClose\nuntil tlsSagaMapWindow/Chest1\nwait 4");
  CloseWeeklySales();
}

// The week's sales come one after another after a won level, unless the save has been offered them lately.
void TimeLimitedSpaTest::CloseWeeklySales() {
  Play("wait 1");
  for (const char* sale : {"ScheduledOfferBuyOneGetTwoPopup", "ScheduledOfferPopcornSalePopup"}) {
    if (!Sees(fmt::format("{}/btnClose", sale))) continue;
    Play(fmt::format("tap {0}/btnClose\nuntil-gone {0}\nwait 1", sale));
  }
}

TimeLimitedSpaData& TimeLimitedSpaTest::Saved() { return TimeLimitedSpaManager::Data(); }

int64_t TimeLimitedSpaTest::Gems() { return G::playerCurrencyService->GetCount(CurrencyType::Gems); }

void TimeLimitedSpaTest::Picture(const std::string& name) {
  if (const char* folder = std::getenv("SPA_TEST_PICTURES")) Play(fmt::format("shot {}/{}.png", folder, name));
}

void TimeLimitedSpaTest::Sized(const std::string& name) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    Picture(fmt::format("{}_{}x{}", name, width, height));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
