// The result of an event level as the player sees it: the heroine in the event's costume, cheering on a win and sad
// on a loss, and the event's coins only where the level won some. With SPA_TEST_PICTURES naming a folder, each
// result is pictured there in each language and at each size.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/live_event_records.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/copy/copy_manager.h"
#include "framework/lang_support.h"
#include "framework/zoq.h"

namespace {

constexpr const char* kHappyParts[] = {"Victory/imgBody", "Victory/imgHairTail", "Victory/imgHandLeft",
                                       "Victory/imgHandRight", "Victory/imgTLSHatFront"};
constexpr const char* kSadParts[] = {"Defeat/imgBody", "Defeat/imgHairTail", "Defeat/imgHand", "Defeat/imgTLSHatFront"};

class TlsResult : public TimeLimitedSpaTest {
 protected:
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
  void StartTheme(const char* theme) {
    StartAt(kUnlockedLevel);
    G::timeLimitedSpaManager->DEBUGStartTLS(theme, 7 * 86400);
    Play("wait 3");
    ASSERT_EQ(Saved().bundleId, theme);
    EnterEvent();
  }
  void IntoTheLevel() {
    Play(
        "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
        "tap LevelIntro\nuntil PauseButton\nwait 3");
  }
  // A level played for a while first has earned some of the event's coins.
  void EndTheLevel(bool won, bool withMoney, int playSeconds = 0) {
    IntoTheLevel();
    if (playSeconds > 0) Play(fmt::format("play-for {}", playSeconds));
    F::DebugEndGame(won, withMoney);
    if (won) return Play("until Victory\nwait 3");
    // Each continue offer is refused, until the result comes.
    Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
    for (int refusal = 0; refusal < 4 && Sees("TimeLimitedSpaOutOfTimePopup/btnClose"); ++refusal)
      Play("tap TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
    Play("until Defeat\nwait 3");
  }
  void InEachSize(const std::string& name, LangSupport language) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 1");
      Picture(fmt::format("{}_{}_{}x{}", name, ToLower(EnumName(language)), width, height));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Play("wait 1");
  }
};

// Every theme dresses her whole, from her own figure's place: body, ponytail, hands and the theme's hat, whose back
// only some hats have. A part that the theme lacks fails the run as a missing sprite.
TEST_F(TlsResult, EachThemeDressesTheHeroineWholeOnAWinAndOnALoss) {
  const struct {
    const char* theme;
    bool hatHasABack;
  } themes[] = {{"Halloween", true}, {"Thanksgiving", false}, {"Christmas", true}, {"General1", false}};
  for (const auto& [theme, hatHasABack] : themes) {
    SCOPED_TRACE(theme);
    StartTheme(theme);
    Play("tap tlsSagaMapWindow/Level1");
    EndTheLevel(/*won=*/true, /*withMoney=*/true);
    for (const char* part : kHappyParts) EXPECT_TRUE(Sees(part)) << part;
    EXPECT_EQ(Sees("Victory/imgTLSHatBack"), hatHasABack);
    EXPECT_FALSE(Sees("Victory/figure")) << "her level figure stands in the saga's results only";
    Picture(fmt::format("tls_result_heroine_victory_{}", theme));

    Play("tap \"Continue\"");
    EndTheLevel(/*won=*/false, /*withMoney=*/false);
    for (const char* part : kSadParts) EXPECT_TRUE(Sees(part)) << part;
    EXPECT_EQ(Sees("Defeat/imgTLSHatBack"), hatHasABack);
    Picture(fmt::format("tls_result_heroine_defeat_{}", theme));
  }
}

// The event's coin box stands only for a level that won event coins: a win without any, and a loss that earned none,
// show none.
TEST_F(TlsResult, TheCoinBoxStandsOnlyForALevelThatWonEventCoins) {
  StartTheme("Christmas");
  Play("tap tlsSagaMapWindow/Level1");
  EndTheLevel(/*won=*/true, /*withMoney=*/true);
  EXPECT_TRUE(Sees("Victory/tlsLayout/animatedRewardItems"));
  Play("tap \"Continue\"");
  EndTheLevel(/*won=*/true, /*withMoney=*/false);
  EXPECT_FALSE(Sees("Victory/tlsLayout/animatedRewardItems"));
  EXPECT_TRUE(Sees("Victory/tlsLayout/continueButton"));
  Play("tap \"Continue\"");
  EndTheLevel(/*won=*/false, /*withMoney=*/false);
  EXPECT_FALSE(Sees("Defeat/tlsLayout/totalCoinRoot"));
  EXPECT_TRUE(Sees("Defeat/TLSButtons/retryButton"));
  // A loss keeps what the level earned, and shows it.
  Play("tap Defeat/TLSButtons/retryButton");
  EndTheLevel(/*won=*/false, /*withMoney=*/false, /*playSeconds=*/25);
  EXPECT_TRUE(Sees("Defeat/tlsLayout/totalCoinRoot"));
}

// A won event level played on the double cash booster counts the doubled coins up on the event's own total, the
// booster flying into it from beside the total, as the saga's result does, and the home's star stands clear of both.
TEST_F(TlsResult, ADoubledWinCountsTheBoostersCoinsOnTheEventsTotal) {
  StartTheme("Christmas");
  G::userData->homeDecorData.unlocked = true;
  G::playerCurrencyService->TryDeposit(PlayerCurrency(CurrencyType::BoostCoins, 1), {"test"});
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\n"
      "tap TimeLimitedSpaPreLevelPopup/SlotDoubleCoins/BoosterButton");
  EndTheLevel(/*won=*/true, /*withMoney=*/true, /*playSeconds=*/20);
  Play("until Victory/tlsLayout/doubleIncomeText\nwait 4");
  EXPECT_TRUE(SeesWhole("Victory/tlsLayout/doubleCashBoosterRoot"));
  EXPECT_FALSE(Sees("Victory/sagaLayout/doubleIncomeText")) << "the saga's total is hidden in the event spa";
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    EXPECT_TRUE(SeesWhole("Victory/tlsLayout/doubleIncomeText")) << width << "x" << height;
    for (const char* other : {"Victory/tlsLayout/totalText", "Victory/TLSStar"})
      EXPECT_FALSE(Overlap("Victory/tlsLayout/doubleIncomeAnimator", other))
          << other << " at " << width << "x" << height;
    EXPECT_TRUE(SeesWhole("Victory/TLSStar")) << width << "x" << height;
    Picture(fmt::format("tls_result_double_cash_{}x{}", width, height));
  }
}

class TlsResultPictures : public TlsResult, public testing::WithParamInterface<LangSupport> {};

TEST_P(TlsResultPictures, AWonAndALostLevel) {
  StartTheme("Halloween");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("tap tlsSagaMapWindow/Level1");
  EndTheLevel(/*won=*/true, /*withMoney=*/true);
  Play("wait 8");
  InEachSize("tls_result_victory", GetParam());
  Play("tap Victory/tlsLayout/continueButton");
  EndTheLevel(/*won=*/false, /*withMoney=*/false);
  InEachSize("tls_result_defeat", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, TlsResultPictures,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
