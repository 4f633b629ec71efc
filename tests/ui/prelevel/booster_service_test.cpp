/*
 * Checks how BoosterService spends boosters, remembers those of a level's first play and decides
 * when to hint at the recommended one. The tests set the wallet, attempts and level row directly
 * in the shared game state, call the service and read the same state back. The last test instead
 * compares the hint and lesson texts with the boosters' names in two languages.
 */
#include "ui/prelevel/booster_service.h"

#include <regex>
#include <sstream>

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/level_rows.h"
#include "data/save/tutorial_data.h"
#include "data/save/user_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "ui/prelevel/booster_extensions.h"

namespace {

// Level 12 of the first spa, which the tests make recommend double cash.
class BoosterServiceTest : public GameTest {
 protected:
  // Level indexes count from zero, so 11 is the twelfth level.
  static constexpr LevelInfoData kLevel{0, 11, 0};

  void SetUp() override {
    Boot();
    SagaMapService& saga = *G::sagaMapService;
    // Completes indexes 0 to 10, which leaves kLevel as the next one to play.
    for (int index = 0; index < 11; ++index) saga.CompleteLevel(saga.ConvertToLevelInfoData(index));
    // With no level needed to unlock them, a booster that fails to activate here does so for its
    // count and not for a lock.
    for (BoosterDB& row : G::dbService->db->boosterDBs) row.unlocksAfterLevel = 0;
  }
  static BoosterService& Boosters() { return *G::boosterService; }
  static int Index() { return G::sagaMapService->ConvertToLevelIndex(kLevel); }
};

TEST_F(BoosterServiceTest, AnUnlimitedBoosterIsActiveWithoutBeingSpentAndOthersAreTriedEachInTurn) {
  Currencies& wallet = G::userData->Currencies;
  wallet.BoostCoins = 1;
  // The unlimited time is stored as the moment it ends, here 600 seconds from now.
  wallet.InfiniteCoins = G::time->NowUnixTimeStamp() + 600;
  wallet.BoostAssistantSpeed = 1;
  wallet.BoostStationSpeed = 0;
  // One failure makes the whole call false, yet it does not stop the boosters after it or undo
  // those before: StationSpeed has none to spend, and the other two still become active.
  EXPECT_FALSE(Boosters().TryActivateBoosters({Boost::DoubleCoins, Boost::StationSpeed, Boost::AssistantSpeed}));
  EXPECT_EQ(wallet.BoostCoins, 1);
  EXPECT_TRUE(Boosters().IsBoosterActive(Boost::DoubleCoins));
  EXPECT_FALSE(Boosters().IsBoosterActive(Boost::StationSpeed));
  EXPECT_EQ(wallet.BoostAssistantSpeed, 0);  // Tried after the one that failed.
  EXPECT_TRUE(Boosters().IsBoosterActive(Boost::AssistantSpeed));
}

TEST_F(BoosterServiceTest, TheFirstPlayRemembersItsBoostersEvenForALevelWithoutARecord) {
  Progress& progress = G::userData->Progress;
  // Without this record the service has to create one, and zero attempts is what marks the play as
  // the first.
  progress.LevelPlayedStats.clear();
  progress.Attempts.at(Index()) = 0;
  G::userData->Currencies.BoostCoins = 1;
  ASSERT_TRUE(Boosters().TryActivateBooster(Boost::DoubleCoins));
  EXPECT_TRUE(Boosters().TrySetFirstPlayBoosters(kLevel));
  EXPECT_TRUE(Boosters().FirstLevelWasStartedWithBoost(kLevel, Boost::DoubleCoins));
  EXPECT_FALSE(Boosters().FirstLevelWasStartedWithBoost(kLevel, {Boost::AssistantSpeed, Boost::StationSpeed}));

  // Nothing is active for the later play, so if it overwrote the record, DoubleCoins would be
  // missing from it below.
  Boosters().ClearActiveBoosters();
  progress.Attempts.at(Index()) = 1;
  EXPECT_FALSE(Boosters().TrySetFirstPlayBoosters(kLevel));  // A later play leaves the first one's record.
  EXPECT_TRUE(Boosters().FirstLevelWasStartedWithBoost(kLevel, Boost::DoubleCoins));
  progress.Attempts.at(Index()) = 3;
  EXPECT_FALSE(Boosters().IsSpawnAdjustmentByBoostValid(kLevel));
}

TEST_F(BoosterServiceTest, TheHintFollowsALossWithoutTheRecommendedBoosterOnce) {
  const auto row = G::sagaMapService->GetLevelData(kLevel);
  ASSERT_TRUE(row);
  // The row is handed out as const but belongs to the loaded data, so changing it in place is what
  // the service then reads.
  const_cast<LevelDB&>(*row).recommendedBooster = Boost::DoubleCoins;
  G::userData->Tutorial.Entries.at(static_cast<int>(TutorialType::UpgradeReminder)).StateNow =
      TutorialEntry::State::Running;
  G::userData->Currencies.BoostCoins = 0;

  Boosters().TryIncreaseLossWithoutRecommendedBooster(kLevel);
  EXPECT_FALSE(Boosters().CanShowBoosterHint(kLevel));  // None held: offered again later.
  Boosters().TryIncreaseLossWithoutRecommendedBooster(kLevel);
  // Two losses with a refused hint between them leave the count at 1, not 2.
  EXPECT_EQ(G::sagaMapService->GetLevelFailedBooster(kLevel), 1);

  G::userData->Currencies.BoostCoins = 1;
  // This is more than a question: a hint that is given uses up the loss, so the result is kept and
  // not asked for twice.
  const auto hint = Boosters().CanShowBoosterHint(kLevel);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Type, Boost::DoubleCoins);
  EXPECT_FALSE(Boosters().CanShowBoosterHint(kLevel));  // Not again without another loss.
}

// The words of a name, each in either case at its first letter and with or without a plural s, joined by `gap`.
std::regex NamePattern(const std::string& name, const std::string& gap) {
  std::string pattern;
  std::istringstream words(name);
  for (std::string word; words >> word;) {
    if (!pattern.empty()) pattern += gap;
    // "Quick Shoes" with a plain space as the gap becomes "[qQ]uicks? [sS]hoess?", which also
    // finds "quick shoes" in the middle of a sentence.
    pattern += fmt::format("[{}{}]{}s?", static_cast<char>(std::tolower(word[0])),
                           static_cast<char>(std::toupper(word[0])), word.substr(1));
  }
  return std::regex(pattern);
}

// A booster's name of two words reads as one thing: the hint and the lessons that name it never break a line between
// them.
TEST_F(BoosterServiceTest, TheHintAndTheLessonsKeepTheBoostersNameOfTwoWordsOnOneLine) {
  const std::pair<Boost, std::vector<std::string>> lessons[] = {
      {Boost::DoubleCoins, {"Tutorial_DoubleCash", "booster_double_cash"}},
      {Boost::StationSpeed, {"Tutorial_PremiumServices", "booster_premium_services"}},
      {Boost::AssistantSpeed, {"Tutorial_QuickShoes", "booster_quick_shoes"}},
  };
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    for (const auto& [boost, keys] : lessons) {
      const std::string name = GetString(boost);
      // A name of one word would give the same pattern for both gaps, and the two checks below
      // would contradict each other.
      ASSERT_NE(name.find(' '), std::string::npos) << name;
      std::vector<std::string> texts{GetBoosterHintTip(boost)};
      for (const std::string& key : keys) texts.push_back(Zoq::Copy()->GetCopy(key));
      for (const std::string& text : texts) {
        // Both checks are needed: this one proves that the name is there with a no-break space,
        // and the next that no other mention in the text uses a plain one.
        EXPECT_TRUE(std::regex_search(text, NamePattern(name, "\u00a0"))) << name << " in " << text;
        EXPECT_FALSE(std::regex_search(text, NamePattern(name, " "))) << name << " in " << text;
      }
    }
  }
  // The copy manager is shared, so the language goes back to English after French, the last in the
  // loop.
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

}  // namespace
