// The queue of lobby flows: one at a time, in a quiet lobby, halted by a window and resumed by it, and never left
// dead by a flow that fails or by a lobby entry that replaced it.
#include "ui/lobby/lobby_queue.h"
#include "app/g.h"
#include "app/rate_us_handler.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/core/log.h"
#include "framework/time_manager.h"
#include "local_server/embedded_server.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/generic_popup.h"
#include "ui/prelevel/pre_level_handler.h"

namespace {

Task<bool> BreakWithInputBlocked() {
  F::BlockInput(true, false, "test");
  co_await NextFrame();
  throw std::runtime_error("broken on purpose");
}

class LobbyQueueTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    G::tutorialService->Reset();
    G::popupHandler->ClearPopups();
  }

  // A flow that notes its start, then waits for its gate and answers.
  LobbyQueue::QueueItem Flow(std::string name, bool answer = true, std::shared_ptr<bool> gate = nullptr) {
    return {name, [this, name, answer, gate] { return Run(name, answer, gate); }};
  }
  Task<bool> Run(std::string name, bool answer, std::shared_ptr<bool> gate) {
    started.push_back(name);
    if (gate) co_await Until([gate] { return *gate; });
    finished.push_back(name);
    co_return answer;
  }

  LobbyQueue queue;
  std::vector<std::string> started;
  std::vector<std::string> finished;
};

TEST_F(LobbyQueueTest, FlowsRunOneAtATimeAndOnlyInAQuietLobby) {
  const auto gate = std::make_shared<bool>(false);
  queue.queue = {Flow("first", true, gate), Flow("second")};
  const auto popup = G::uiRoot->OpenGenericPopup();
  StepFrames(2);

  Detach(queue.DequeueItem());
  StepFrames(5);
  EXPECT_TRUE(started.empty()) << "an open popup holds even the first flow back";
  EXPECT_TRUE(queue.queueActive);

  // The end of a load lowers the touch blocker, which a flow started before it would lose.
  G::sceneLoader->IsLoading = true;
  Await(popup->Hide());
  StepFrames(5);
  EXPECT_TRUE(started.empty()) << "the lobby is still loading";
  G::sceneLoader->IsLoading = false;
  StepFrames(2);
  EXPECT_THAT(started, testing::ElementsAre("first"));
  *gate = true;
  StepFrames(3);
  EXPECT_THAT(finished, testing::ElementsAre("first", "second"));
  EXPECT_FALSE(queue.queueActive);
  EXPECT_TRUE(queue.queueFinishedOnce);
}

TEST_F(LobbyQueueTest, AWindowThatHaltsTheRunResumesItWithTheRest) {
  queue.queue = {Flow("claim", false), Flow("after")};
  Await(queue.DequeueItem());
  EXPECT_THAT(finished, testing::ElementsAre("claim"));
  EXPECT_FALSE(queue.queueActive);
  EXPECT_EQ(queue.QueuedNames(), std::vector<std::string>{"after"});

  Await(queue.DequeueItem());
  EXPECT_THAT(finished, testing::ElementsAre("claim", "after"));
  EXPECT_TRUE(queue.queueFinishedOnce);
}

TEST_F(LobbyQueueTest, ARunStoppedInsideAFlowLeavesTheNextEntrysRunAlone) {
  const auto gate = std::make_shared<bool>(false);
  queue.queue = {Flow("old", true, gate), Flow("old-next")};
  Detach(queue.DequeueItem());
  StepFrames(2);

  queue.StopQueue();
  const auto newGate = std::make_shared<bool>(false);
  queue.queue = {Flow("new", true, newGate), Flow("new-next")};
  Detach(queue.DequeueItem());
  StepFrames(2);
  *gate = true;
  StepFrames(3);
  // The old run must neither take "new-next" nor mark the new run as over.
  EXPECT_THAT(started, testing::ElementsAre("old", "new"));
  EXPECT_TRUE(queue.queueActive);

  *newGate = true;
  StepFrames(3);
  EXPECT_THAT(finished, testing::ElementsAre("old", "new", "new-next"));
  EXPECT_FALSE(queue.queueActive);
}

TEST_F(LobbyQueueTest, AFailingFlowLetsGoOfTheLobbyAndTheRunGoesOn) {
  queue.queue = {{"broken", BreakWithInputBlocked}, Flow("after")};
  Await(queue.DequeueItem());
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken on purpose")));
  EXPECT_THAT(finished, testing::ElementsAre("after"));
  EXPECT_FALSE(queue.queueActive);
  EXPECT_FALSE(G::uiRoot->TouchBlocker.IsOpen());
}

}  // namespace

namespace {

class LobbyEntryTest : public GameTest {
 protected:
  void SetUp() override { StartAt(game, 12); }

  static bool InTheAir(std::string_view flightName) {
    for (const auto& flight : G::uiRoot->UIAnimationView.window->Owner()->Children()) {
      if (flight->ActiveSelf() && flight->name == flightName) return true;
    }
    return false;
  }
  static bool CoinsInTheAir() { return InTheAir("flight_coins"); }

  static bool LevelFlowQueued() {
    const auto names = G::lobbyQueue->QueuedNames();
    return std::ranges::find(names, LobbyQueue::LevelCompletedFlowKey) != names.end();
  }

  // Seconds from the start of the lobby's level flow after a won sub-level until that level's coins take off.
  static float SecondsUntilCoinsFly(int subLevel) {
    G::preLevelHandler->LevelCompletedFlow = true;
    G::lobbyQueue->spawnCoinParticle = true;
    G::sagaMapService->LastLevelCompleted.SubLevel = subLevel;
    Detach(G::sceneLoader->ReloadLobby());
    EXPECT_TRUE(StepUntil(LevelFlowQueued));
    EXPECT_TRUE(StepUntil([] { return !LevelFlowQueued(); }));
    float seconds = 0;
    while (!CoinsInTheAir() && seconds < 10) {
      StepFrames();
      seconds += kFrameSeconds;
    }
    EXPECT_TRUE(StepUntil([] { return !G::lobbyQueue->queueActive && !CoinsInTheAir(); }));
    return seconds;
  }
};

// The driver's made-up saves open the lobby quietly: a level that asks for a rating was asked already.
TEST_F(LobbyEntryTest, AMadeUpSaveAtARatingLevelWasAskedAlready) {
  // A copy: each start reads the configuration again.
  const std::vector<int32_t> levels = G::gameConfig->generalConfig.RateUsShowAtLevels;
  ASSERT_FALSE(levels.empty());
  for (const int level : levels) {
    StartAt(game, level);
    EXPECT_FALSE(G::rateUsHandler->CanShowRateUsPrompt()) << level;
  }
}

// The coins of a won level wait for the lobby to settle, and the longer after a third sub-level, whose own end shows
// more.
TEST_F(LobbyEntryTest, AWonLevelsCoinsFlyAfterAPauseThatAThirdSubLevelLengthens) {
  // The flight itself takes a few frames to put its first coins in the air.
  const float first = SecondsUntilCoinsFly(0);
  EXPECT_GE(first, 0.3f);
  EXPECT_LT(first, 0.5f);
  EXPECT_NEAR(SecondsUntilCoinsFly(2) - first, 1.5f, 0.05f);
  EXPECT_NEAR(SecondsUntilCoinsFly(1), first, 0.05f);
}

// The gems of the level follow its coins once those have landed, and neither flies twice.
TEST_F(LobbyEntryTest, AWonLevelsGemsFlyAfterItsCoins) {
  ASSERT_TRUE(StepUntil([] { return G::lobbyQueue->queueFinishedOnce && !G::lobbyQueue->queueActive; }));
  G::preLevelHandler->LevelCompletedFlow = true;
  G::lobbyQueue->spawnCoinParticle = G::lobbyQueue->spawnGemParticle = true;
  G::lobbyQueue->cachedGemAmount = 5;
  G::sagaMapService->LastLevelCompleted.SubLevel = 0;
  Detach(G::sceneLoader->ReloadLobby());
  std::vector<std::string> order;
  for (int frame = 0; frame < 60 * 15 && (order.size() < 4 || G::lobbyQueue->queueActive); ++frame, StepFrames()) {
    for (const char* kind : {"flight_coins", "flight_gemsPrefab"}) {
      const bool flying = InTheAir(kind);
      const bool wasFlying = std::ranges::count(order, kind) % 2 == 1;
      if (flying != wasFlying) order.emplace_back(kind);
    }
  }
  EXPECT_THAT(order, testing::ElementsAre("flight_coins", "flight_coins", "flight_gemsPrefab", "flight_gemsPrefab"));
}

TEST_F(LobbyEntryTest, ALevelOpenedFromTheLobbyAfterAnEndlessRunIsASagaLevel) {
  // Only the endless level's own flow may read the mark; a saga level opened before it must not see it.
  G::levelDataStorage->isEndlessLevel = true;
  Await(G::sceneLoader->ReloadLobby());
  EXPECT_FALSE(G::levelDataStorage->isEndlessLevel);
  EXPECT_TRUE(StepUntil([] { return G::lobbyQueue->queueFinishedOnce && !G::lobbyQueue->queueActive; }));
  EXPECT_THAT(G::lobbyQueue->QueuedNames(), testing::IsEmpty());
  EXPECT_FALSE(G::lobbyQueue->queueActive);
  EXPECT_TRUE(G::lobbyQueue->allowClickChest);
}

// After an update the lobby opens the what's-new window by itself, pays its gift once, and then lets the player on.
TEST_F(LobbyEntryTest, AnUpdatedGameGreetsThePlayerOnceAndThenLetsPlayLeadOn) {
  auto& general = G::gameConfig->generalConfig;
  general.showWhatsNewForThisVersion = true;
  general.whatsNewReward = {CurrencyType::Gems, 50};
  G::userData->isWhatsNewTarget = true;
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);

  Await(G::sceneLoader->ReloadLobby());
  Play(
      "until WhatsNewPopup/claimButton\nwait 1\ntap WhatsNewPopup/claimButton\nuntil-gone WhatsNewPopup\n"
      "until GenericRewardWindow/claimButton\ntap GenericRewardWindow/claimButton\nuntil-gone GenericRewardWindow");
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 50);

  Await(G::sceneLoader->ReloadLobby());
  Play("tap playButton\nuntil PreLevelWindowAdapter");
  EXPECT_FALSE(Sees("WhatsNewPopup"));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 50);
}

}  // namespace

namespace {

class LateClockTest : public GameTest {
 protected:
  // From the pause menu's lobby button: the warning before quitting is answered until the level's life is spent, and
  // the lobby comes.
  void GiveUpTheLevelForTheLobby() {
    const auto lives = [] { return G::playerCurrencyService->GetCount(CurrencyType::Energy); };
    const int64_t before = lives();
    while (!game.WaitUntil([&] { return lives() < before; }, 1)) Play("tap AboutToLose/actionButton");
    Play("until playButton");
  }
};

// Back from the background in a level, the clock's answer comes late, after the player has gone on to the lobby: the
// lobby's entry runs the popups' pass, and the answer, when it comes, does not run it again.
TEST_F(LateClockTest, ALateClockAnswerAfterTheLobbysEntryRunsNoSecondPopupPass) {
  EnterLevel(141);
  local_server::EmbeddedServer::Running()->faults.Add("get_time", local_server::Fault::Hang, 1);
  Play("skip 600\ntap PauseButton/button\nuntil PauseMenu\ntap lobbyButton");
  GiveUpTheLevelForTheLobby();
  const PopupAutoSurfaceManager& surfacing = *G::popupAutoSurfaceManager;
  const int passesBefore = surfacing.PassesEnded();
  ASSERT_TRUE(
      game.WaitUntil([&] { return surfacing.PassesEnded() > passesBefore && !G::lobbyQueue->queueActive; }, 30));
  const int afterEntry = surfacing.PassesEnded();
  ASSERT_FALSE(G::time->synced) << "the clock answered before the lobby's entry had run: the answer was not late";
  ASSERT_TRUE(game.WaitUntil([] { return G::time->synced; }, 60));
  Play("wait 5");
  EXPECT_EQ(surfacing.PassesEnded(), afterEntry);
}

// Back from the background in a level, the clock could not be asked: the lobby's entry asks it again itself, and a
// server slow to answer answers after the entry's popups' pass and its pre-level flow have run. The answer, when it
// comes, does not run the pass again.
TEST_F(LateClockTest, ASlowAnswerToTheLobbysOwnAskingRunsNoSecondPopupPass) {
  EnterLevel(141);
  local_server::Faults& faults = local_server::EmbeddedServer::Running()->faults;
  faults.Delay("get_time", 40, 2);  // the level's asking and its second try both time out
  faults.Delay("get_time", 12, 1);  // the lobby's own asking
  Play("skip 600");
  ASSERT_TRUE(game.WaitUntil([] { return !G::resyncingTime; }, 60));
  Play("until PauseMenu\ntap lobbyButton");
  GiveUpTheLevelForTheLobby();
  const PopupAutoSurfaceManager& surfacing = *G::popupAutoSurfaceManager;
  const int passesBefore = surfacing.PassesEnded();
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        return surfacing.PassesEnded() > passesBefore && G::lobbyQueue->preLevelFlowTriggered &&
               !G::lobbyQueue->queueActive;
      },
      30));
  const int afterEntry = surfacing.PassesEnded();
  ASSERT_TRUE(G::resyncingTime && !G::time->synced) << "the lobby's asking was answered before its flows had run";
  ASSERT_TRUE(game.WaitUntil([] { return G::time->synced; }, 30));
  Play("wait 5");
  EXPECT_EQ(surfacing.PassesEnded(), afterEntry);
}

}  // namespace
