/*
 * Sets up and records the openings of the window before a level, so that two of them can be
 * compared. A test starts at a level, may make the booster hint due, and takes a ToldOfTheOpening
 * from the game's global services after each opening; ExpectSame then holds the two records
 * against each other.
 */
#include "support/level_window_ahead.h"

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_window_adapter.h"

LevelInfoData LevelWindowAheadTest::PlaysLevel() {
  const std::optional<LevelInfoData> level = G::lobbyUI->LevelWhoseWindowComesNext();
  // The failure is recorded without stopping the test, so a default level is returned for the
  // caller to go on with.
  EXPECT_TRUE(level) << "Play brings no level's window";
  return level.value_or(LevelInfoData{});
}

Ref<PreLevelWindowAdapter> LevelWindowAheadTest::Window() { return G::uiRoot->PreLevelAdapterUI.IfLoaded(); }

int LevelWindowAheadTest::FirstLevelThatRecommendsABooster(int startAt) {
  constexpr int kFirstWithHints = 10, kLast = 200;
  StartAt(game, startAt);
  // Indexes count from zero and levels from one: a match at index 10 returns 11. The search does
  // not begin at the level started at, which may lie before or after the answer.
  for (int index = kFirstWithHints; index < kLast; ++index) {
    const auto row = G::sagaMapService->GetLevelData(G::sagaMapService->ConvertToLevelInfoData(index));
    if (row && row->recommendedBooster != Boost::None) return index + 1;
  }
  ADD_FAILURE() << "no level recommends a booster";
  return startAt;
}

// Needs the lobby, since the level whose failure is counted is the one that Play would bring next
// at the moment of the call.
void AsTheBoosterHintIsDue() {
  for (const CurrencyType boost :
       {CurrencyType::BoostAssistantSpeed, CurrencyType::BoostStationSpeed, CurrencyType::BoostCoins})
    G::playerCurrencyService->TryDeposit(PlayerCurrency(boost, 2), CurrencyOperationContext::Iap("test"));
  G::sagaMapService->IncreaseLevelFailedBooster(G::lobbyUI->LevelWhoseWindowComesNext().value_or(LevelInfoData{}));
}

// Take it before anything else changes the save or the lessons: it reads their present state. The
// chosen boosters come from the caller.
ToldOfTheOpening ToldOfTheOpening::Now(LevelInfoData level, std::vector<Boost> chosen) {
  return {.hintSeen = G::userData->Stats.BoosterHintSeen,
          .failedWithBoosters = G::sagaMapService->GetLevelFailedBooster(level),
          .lesson = G::tutorialService->ActiveTutorial,
          .lessonRunning = G::tutorialService->IsRunning(),
          .marks = G::userData->Tutorial.Marks(),
          .targetWorkedOut = G::sagaMapService->HasDynamicTargetCached(level),
          .lessonsFindTheWindow = bool(G::tutorialAgentRegistry->BindingAgentOf("ui/pre_level_ui")),
          .chosen = std::move(chosen)};
}

// Each field is expected rather than asserted, so one run reports every difference.
void ExpectSame(const ToldOfTheOpening& ahead, const ToldOfTheOpening& cold) {
  EXPECT_EQ(ahead.hintSeen, cold.hintSeen) << "the booster hint's mark";
  EXPECT_EQ(ahead.failedWithBoosters, cold.failedWithBoosters) << "the count of the hint's offers";
  EXPECT_EQ(ahead.lesson, cold.lesson) << "the lesson under way";
  EXPECT_EQ(ahead.lessonRunning, cold.lessonRunning) << "a lesson running";
  // Compared inside EXPECT_TRUE, so a failure gives this label but not the differing marks.
  EXPECT_TRUE(ahead.marks == cold.marks) << "the lessons' marks";
  EXPECT_EQ(ahead.targetWorkedOut, cold.targetWorkedOut) << "the level's target worked out";
  EXPECT_EQ(ahead.lessonsFindTheWindow, cold.lessonsFindTheWindow) << "the window as a lesson's target";
  EXPECT_EQ(ahead.chosen, cold.chosen) << "the boosters chosen";
}
