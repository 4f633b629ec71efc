// The lobby's saga map, played through the driver on a player who has reached level 12 of the first spa.
#include <set>

#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/map_level_done_window.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "meta/saga/spa_rank_open_source.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/location_loader_window.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/figure_portrait.h"

namespace {

constexpr int kReachedLevel = 12;
constexpr int kFirstMapSpas = 4;
constexpr int kFirstBoxLevel = 11;  // Halfway through the first spa's second chest.

class SagaMapTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, kReachedLevel);
    Play("until playButton");
  }
  static SagaMapService& Saga() { return *G::sagaMapService; }
  static SagaMapWindow& Map() { return *G::sagaMapWindow; }
  static SagaMapScroller& Strip() { return *G::sagaMapWindow->mapScroller; }
  static float FirstPageX() { return Strip().items.front().Item->AnchoredPosition().x; }
  // A drag of so many screen pixels, as one event.
  static void DragBy(float pixels) {
    PointerEvent event;
    event.delta = {pixels, 0};
    Strip().OnBeginDrag(event);
    Strip().OnDrag(event);
    Strip().OnEndDrag(event);
  }
  // Drags of so many pixels each, until the strip refuses the next: right to left for a negative count.
  static void DragToTheEnd(float pixels) {
    const float step = std::copysign(Strip().speedClampFactor, pixels);
    for (int drag = 0; drag < 2000 && Strip().CheckIfCanMove({step, 0}); ++drag) {
      DragBy(pixels);
      Strip().movementDelta = {};
    }
  }
  static std::string ChestCount(int chestId) { return Map().GetChestView(chestId)->amount->GetText(); }
};

TEST_F(SagaMapTest, ADragMovesAtMostItsClampGlidesToRestAndStopsAtBothEnds) {
  EXPECT_EQ(std::ssize(Strip().views), 2) << "the first page and its one neighbour";
  const float before = FirstPageX();
  const float pixelsPerUnit = Canvas::RootOf(Strip().Owner())->ScaleFactor();
  DragBy(-60 * pixelsPerUnit);
  EXPECT_FLOAT_EQ(FirstPageX(), before - Strip().speedClampFactor) << "one event moves at most the clamp";

  const float released = FirstPageX();
  StepFrames();
  EXPECT_LT(FirstPageX(), released) << "it glides on after the release";
  StepSeconds(3);
  const float rested = FirstPageX();
  StepFrames(10);
  EXPECT_FLOAT_EQ(FirstPageX(), rested);

  // Leftwards until refused: every page of the map is loaded on the way, and the last one stays flush at the edge.
  DragToTheEnd(-60 * pixelsPerUnit);
  EXPECT_EQ(std::ssize(Strip().views), kFirstMapSpas);
  const Ref<SceneObject> last = Strip().items.back().Item;
  const float rightEdge = (last->AnchoredPosition().x + last->Size().x / 2) * Strip().viewport->LocalScale().x;
  EXPECT_GT(rightEdge, Strip().viewport->Size().x / 2);
  EXPECT_FALSE(Strip().Move({-Strip().speedClampFactor, 0}, true));

  // And back to the start, where the first page's left edge stops at the view's.
  DragToTheEnd(60 * pixelsPerUnit);
  EXPECT_LT(FirstPageX() - Strip().items.front().Item->Size().x / 2, -Strip().viewport->Size().x / 2);
  EXPECT_FALSE(Strip().Move({Strip().speedClampFactor, 0}, true));
}

// The wheel, over the map, as a mouse gives it: down goes on along the saga, up comes back.
TEST_F(SagaMapTest, TheWheelScrollsTheMap) {
  const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
  const float before = FirstPageX();
  Input::InjectWheel(middle, {0, -1});
  StepSeconds(1);
  const float down = FirstPageX();
  EXPECT_NEAR(down, before - Strip().wheelStep, 1) << "one notch, all of it, within a second";
  Input::InjectWheel(middle, {0, 1});
  StepSeconds(1);
  EXPECT_NEAR(FirstPageX(), before, 1);

  // Far more notches than the map is long: the strip goes all the way and rests flush at its end, either way.
  const float halfView = Strip().viewport->Size().x / 2 / Strip().viewport->LocalScale().x;
  Input::InjectWheel(middle, {0, -200});
  StepSeconds(3);
  EXPECT_EQ(std::ssize(Strip().views), kFirstMapSpas);
  const Ref<SceneObject> last = Strip().items.back().Item;
  EXPECT_NEAR(last->AnchoredPosition().x + last->Size().x / 2, halfView, 1);
  Input::InjectWheel(middle, {0, 200});
  StepSeconds(3);
  const Ref<SceneObject> first = Strip().items.front().Item;
  EXPECT_NEAR(first->AnchoredPosition().x - first->Size().x / 2, -halfView, 1);
}

// A trip to the next map changes the map before the old one has gone: a glide that goes on under the cover still brings
// the old map's last page near, and its strip must not reach for the new map's first page, which the old map's bundle
// does not hold.
TEST_F(SagaMapTest, TheMapBeingLeftLoadsNoPageOfTheMapToCome) {
  game.Quit();
  std::filesystem::remove_all(game.Options().dataFolder);
  Play("start-at 141\nuntil playButton\nwait 1");
  Await(G::sagaMapHandler->OpenWorldMap(1));
  Play("until playButton\nwait 1");
  const float pixelsPerUnit = Canvas::RootOf(Strip().Owner())->ScaleFactor();
  DragToTheEnd(-60 * pixelsPerUnit);
  ASSERT_EQ(Strip().views.back()->LocationIndex, kFirstMapSpas - 1);

  Detach(G::sagaMapHandler->OpenWorldMap(2));
  ASSERT_TRUE(StepUntil([] { return Saga().sagaMapId == 2; }, 5));
  ASSERT_FALSE(Strip().views.empty()) << "the first map's pages are still there, hiding";
  DragBy(60 * pixelsPerUnit);
  StepFrames();
  EXPECT_EQ(Strip().views.back()->LocationIndex, kFirstMapSpas - 1);

  Play("until playButton\nwait 1");
  ASSERT_FALSE(Strip().views.empty());
  for (const auto& page : Strip().views) EXPECT_GE(page->LocationIndex, kFirstMapSpas) << "a page of the second map";
}

// The curtain of a trip between maps lets no tap through, neither while it closes over the map being left nor while
// it opens on the new one: Play tapped under it would start another trip or open a level's window.
TEST_F(SagaMapTest, NoTapReachesTheLobbyUnderTheCurtainOfATripBetweenMaps) {
  game.Quit();
  std::filesystem::remove_all(game.Options().dataFolder);
  Play("start-at 141\nuntil playButton\nwait 1");
  const auto curtain = G::uiRoot->LocationLoader.window;
  Detach(G::sagaMapHandler->OpenWorldMap(1));
  int taps = 0;
  for (int frame = 0; frame < 1200 && (frame == 0 || curtain->IsLoaderActive()); ++frame) {
    const auto play = OnScreen::RectOf(OnScreen::Find("playButton"));
    if (play && frame % 4 == 0) {
      Input::InjectPointerDown(play->Center());
      StepFrames();
      Input::InjectPointerUp(play->Center());
      ++taps;
    }
    StepFrames();
  }
  ASSERT_FALSE(curtain->IsLoaderActive());
  EXPECT_GE(taps, 10);
  Play("wait 2");
  EXPECT_EQ(Saga().sagaMapId, 1);
  EXPECT_FALSE(curtain->IsLoaderActive()) << "a second trip started";
  EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());
}

TEST_F(SagaMapTest, AFrozenMapNeitherDragsNorGlidesToAFocus) {
  Strip().Freeze = true;
  const float before = FirstPageX();
  DragBy(-500);
  Await(Strip().FocusOnElement(Map().GetLevelView(1, 2)->Owner(), 0.2f, 0, false));
  EXPECT_FLOAT_EQ(FirstPageX(), before);
  Strip().Freeze = false;
}

TEST_F(SagaMapTest, ALevelWithAllItsStarsTellsSoAndALevelPastTheGateStaysQuiet) {
  // Level 9, since level 8 lies under the left badges at the smaller screen, where it fades out.
  G::userData->Progress.Levels.at(8) = SagaMapService::kSubLevelsPerLevel;
  F::SagaMapUpdated(0, 0);
  // It stands whole on the widest and on the squarest screen, its texts clear of its button.
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1\ntap Level9/button\nuntil MapLevelDoneWindow\nwait 1\nexpect MapLevelDoneWindow \"Level Complete\"");
    Play("shot " + PicturePath(fmt::format("level_done_{}.png", width)));
    for (const char* part :
         {"MapLevelDoneWindow/txtDesc", "MapLevelDoneWindow/findBtn", "MapLevelDoneWindow/closeBtn"}) {
      EXPECT_TRUE(SeesWhole(part)) << part << " at " << width;
    }
    EXPECT_FALSE(Overlap("MapLevelDoneWindow/txtDesc", "MapLevelDoneWindow/findBtn"));
    Play("tap closeBtn\nuntil-gone MapLevelDoneWindow");
  }

  // Level 14 lies beyond the level to play: a tap opens nothing, but says which level comes first.
  Play("tap Level14/button\nwait 0.1");
  EXPECT_NE(G::sagaMapWindow->GetLevelView(1, 14)->Owner()->LocalEuler().z, 0) << "the pin shakes";
  Play("wait 0.5");
  EXPECT_FALSE(G::uiRoot->MapLevelDone.IsOpen());
  EXPECT_FALSE(Sees("PreLevel"));
  EXPECT_TRUE(Sees("\"Play level 12 first!\""));
  // What it says is of the map: it leaves once a window opens over it, rather than stand over the settings' top row.
  Play("tap settingsButton\nuntil Settings\nwait 0.2");
  EXPECT_FALSE(Sees("\"Play level 12 first!\""));
}

// The first spa's last chest holds the next spa, which is one of a kind: its picture shows with no count over it.
TEST_F(SagaMapTest, TheChestOfTheNextSpaShowsItsPictureWithoutACount) {
  Play("wait 3\ntap Chest2/button\nuntil MapChestWindow\nwait 1");
  EXPECT_TRUE(Sees("MapChestWindow/rewardArea/image"));
  EXPECT_FALSE(Sees("MapChestWindow/rewardArea/amount"));
}

// The level just won shows its new mark once; a win that completes it shows all three, then the badge.
TEST_F(SagaMapTest, TheLevelJustWonPlaysItsMarksOnceAndThenItsBadge) {
  const LevelInfoData won = Saga().GetMaxCompletedLevel();
  const auto pin = Map().GetLevelView(won.Location + 1, won.Level + 1);
  Saga().CompleteLevel(won);
  Saga().LastLevelCompleted = won;
  pin->SetUp();
  EXPECT_EQ(pin->lastAnimationTrigger, "SubShow1");
  pin->SetUp();
  EXPECT_EQ(pin->lastAnimationTrigger, "SubShow1") << "a refresh settles instead of playing again";

  G::userData->Progress.Levels.at(Saga().ConvertToLevelIndex(won)) = SagaMapService::kSubLevelsPerLevel;
  pin->SetUp();
  EXPECT_EQ(pin->lastAnimationTrigger, "SubShow3");
  EXPECT_TRUE(pin->isAnimatingSubLevel);
  pin->SetUp();
  EXPECT_TRUE(pin->isAnimatingSubLevel);
  StepSeconds(0.6f);
  EXPECT_FALSE(pin->isAnimatingSubLevel);
  EXPECT_TRUE(pin->levelCompleteAnimator->Owner()->ActiveSelf());
}

TEST_F(SagaMapTest, AWonKeyFliesToItsChestWhichCountsItOnlyOnLanding) {
  const LevelInfoData won = Saga().GetMaxCompletedLevel();
  const int chestId = Saga().GetLevelRequiredChest(won.Location + 1, won.Level + 1) + 1;
  const std::string before = ChestCount(chestId);
  Saga().OnLevelStart();
  Saga().OnLevelEnded(won, true);
  Saga().OnLevelCompleted(true, won);
  ASSERT_TRUE(Saga().ShouldClaimKey);
  Map().GetChestView(chestId)->SetUp();
  EXPECT_EQ(ChestCount(chestId), before) << "the key has not arrived yet";

  Saga().ShouldClaimKey = false;
  auto flight = F::SagaMapClaimKey(won);
  StepFrames(3);
  EXPECT_TRUE(Map().levelKey->ActiveSelf());
  EXPECT_TRUE(Strip().Freeze);
  EXPECT_EQ(ChestCount(chestId), before);
  Await(std::move(flight));
  EXPECT_FALSE(Map().levelKey->ActiveSelf());
  EXPECT_FALSE(Strip().Freeze);
  const int target = Saga().GetSagaMapChestTarget(chestId);
  const int held = std::stoi(before.substr(0, before.find('/')));
  EXPECT_EQ(before, fmt::format("{}/{}", held, target));
  EXPECT_EQ(ChestCount(chestId), fmt::format("{}/{}", held + 1, target)) << "one key more, once it has landed";
}

// A chest shows its hand whenever the lobby takes taps on its chests, one still short of keys as well as a full one.
TEST_F(SagaMapTest, AChestsHandShowsWhileTheLobbyTakesChestTaps) {
  Play("wait 3");
  ASSERT_TRUE(G::lobbyQueue->allowClickChest) << "the lobby takes taps on its chests";
  int& claimed = G::userData->Progress.SagaChestClaimedId;
  const int next = claimed + 1;
  const auto chest = Map().GetChestView(next);
  ASSERT_TRUE(chest);
  chest->SetUp();
  ASSERT_EQ(chest->viewData.DisplayType, ChestDisplayType::Active);
  EXPECT_TRUE(chest->pointerObject->ActiveInHierarchy()) << ChestCount(next);

  G::lobbyQueue->allowClickChest = false;
  chest->SetUp();
  EXPECT_FALSE(chest->pointerObject->ActiveSelf()) << "no hand over a chest that takes no tap";
  G::lobbyQueue->allowClickChest = true;

  // The last chest opened, taken back, is one whose keys are all in.
  const auto full = Map().GetChestView(claimed);
  ASSERT_TRUE(full);
  --claimed;
  full->SetUp();
  ASSERT_EQ(full->viewData.DisplayType, ChestDisplayType::Claimable);
  EXPECT_TRUE(full->pointerObject->ActiveInHierarchy());
}

// A lesson told over the map has the player's eye: while she speaks and while her finger points, no chest's hand
// points elsewhere, as at level 30 one pointed at a chest still short of its keys while she spoke of the manager;
// once the lesson has ended, the hand comes back.
class LessonOverTheMapTest : public GameTest {};

TEST_F(LessonOverTheMapTest, AChestsHandStandsAsideWhileALessonIsTold) {
  Play("start-at 30\nuntil playButton\nwait 3");
  const auto chest = G::sagaMapWindow->GetChestView(G::userData->Progress.SagaChestClaimedId + 1);
  ASSERT_TRUE(chest && chest->pointerObject->ActiveInHierarchy()) << "the hand over the next chest, before";
  ASSERT_EQ(chest->viewData.DisplayType, ChestDisplayType::Active) << "the chest is still short of its keys";
  G::userData->Tutorial.ResetTutorial(TutorialType::PremiumManagerPurchase);
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  Play("until Dialog\nuntil tapToContinue\nwait 0.5");
  EXPECT_FALSE(chest->pointerObject->ActiveInHierarchy()) << "a chest's hand while she speaks of the manager";
  Play("tap tapToContinue\nwait 1");
  ASSERT_FALSE(lessons.IsDone()) << "her finger points at Play";
  EXPECT_FALSE(chest->pointerObject->ActiveInHierarchy()) << "a chest's hand beside her finger";
  Play("tap playButton\nwait 1");
  ASSERT_TRUE(lessons.IsDone());
  EXPECT_TRUE(chest->pointerObject->ActiveSelf()) << "the chest's hand, once the lesson has ended";
}

// A level beyond a chest still shut shows no pin, and so no gift box floating over the way either.
TEST_F(SagaMapTest, AHiddenLevelShowsNoGiftBox) {
  int hiddenBoxes = 0;
  for (const auto& page : Strip().views) {
    for (const auto& pin : page->LevelViews) {
      if (pin->viewData.DisplayType != LevelDisplayType::Hidden) continue;
      hiddenBoxes += pin->viewData.HasBox;
      EXPECT_FALSE(pin->boxPanel->ActiveSelf()) << "level " << pin->Level << " of spa " << page->LocationIndex + 1;
    }
  }
  EXPECT_GT(hiddenBoxes, 0);
}

TEST_F(SagaMapTest, AMissedGiftBoxFliesOffItsPinAndOpens) {
  G::userData->Progress.SagaBoxClaimedId = 0;
  F::SagaMapUpdated(0, 0);
  const auto pin = Map().GetLevelView(1, kFirstBoxLevel);
  ASSERT_TRUE(pin->boxPanel->ActiveSelf());
  Play("tap Level" + std::to_string(kFirstBoxLevel) + "/button\nwait 0.5");
  EXPECT_TRUE(Map().levelBox->ActiveSelf());
  EXPECT_TRUE(Strip().Freeze);
  Play("until ChapterRewardWindow");
  EXPECT_FALSE(pin->boxPanel->ActiveSelf());
  EXPECT_FALSE(Strip().Freeze);
  EXPECT_EQ(G::userData->Progress.SagaBoxClaimedId, 1);
}

TEST_F(SagaMapTest, TheNextMapPreviewCountsTheKeysEarnedAgainstThoseNeeded) {
  G::sagaMapHandler->OpenMapPreViewPopup(1);
  const std::string keys = fmt::format("{}/{}", Saga().GetTotalChestKeysEarned(), Saga().GetMapCumulativeKeys(1));
  Play("until PreViewNewMapWindow\nexpect PreViewNewMapWindow \"" + keys +
       "\"\nexpect findBtn \"Find Keys\"\ntap closeBtn");
}

// No map comes after the last: its next-map button, with keys still to earn there, tells that more spas are coming
// rather than counting keys towards a map, and showing a picture, that do not exist.
TEST_F(SagaMapTest, OnTheLastMapTheNextMapButtonTellsThatMoreIsComing) {
  game.Quit();
  std::filesystem::remove_all(game.Options().dataFolder);
  Play("start-at 720\nuntil playButton\nwait 1");
  ASSERT_FALSE(Saga().IsMapAvailable(Saga().sagaMapId + 1));
  ASSERT_LT(Saga().GetTotalChestKeysEarned(), Saga().GetMapCumulativeKeys(Saga().sagaMapId));
  Detach(G::sagaMapHandler->OnNewMapClicked());
  Play("until EndLevelPopup\nexpect EndLevelPopup \"Coming Soon\"\nwait 1\ntap buttonClose\nuntil-gone EndLevelPopup");
  EXPECT_FALSE(OnScreen::Find("PreViewNewMapWindow"));
}

// The chest before a spa is open and the spa is earned, but its claim has not come yet (the player closed a window
// while the claim waited for it): Play opens the spa's claim rather than show the next map's keys as still missing.
TEST_F(SagaMapTest, PlayOpensAnEarnedSpaStillToClaimRatherThanTheNextMap) {
  game.Quit();
  std::filesystem::remove_all(game.Options().dataFolder);
  Play("start-at 221\nuntil playButton\nwait 1");
  const int spa = G::userData->Progress.SageLocationClaimedId;
  G::userData->Progress.SageLocationClaimedId = spa - 1;
  F::SagaMapUpdated(0, 0);
  ASSERT_LT(Saga().GetTotalChestKeysEarned(), Saga().GetMapCumulativeKeys(Saga().sagaMapId));
  Play("wait 1\ntap playButton\nuntil MapSpaLocationClaim\nwait 3\ntap claimBtn\nuntil-gone MapSpaLocationClaim");
  EXPECT_FALSE(OnScreen::Find("PreViewNewMapWindow"));
  EXPECT_EQ(G::userData->Progress.SageLocationClaimedId, spa);
}

// The levels' rows are read as each level is first played, so at level 12 most of the first map's are still unread:
// the keys a spa or a map asks for must still count them all.
TEST_F(SagaMapTest, KeyTargetsCountTheLevelsNotYetPlayed) {
  std::vector<int> spaTargets;
  for (int spaId = 2; spaId <= kFirstMapSpas + 1; ++spaId) spaTargets.push_back(Saga().GetSpaKeyTarget(spaId));
  const int mapTarget = Saga().GetMapCumulativeKeys(1);
  std::vector<int> keysThrough(kFirstMapSpas, 0);  // the keys of the first map's spas, through each
  for (const LevelDB& row : G::dbService->WithAllRows(G::dbService->GetLevelDB("CONTROL"))) {
    if (row.reward.type != CurrencyType::SagaKey) continue;
    for (int location = row.location; location < kFirstMapSpas; ++location) {
      keysThrough[location] += static_cast<int>(row.reward.count);
    }
  }
  EXPECT_EQ(spaTargets, keysThrough);
  EXPECT_EQ(mapTarget, keysThrough.back());
}

// The same holds for the level that first asks for a kind of goal, which the analytics report as it opens.
TEST_F(SagaMapTest, AGoalsUnlockLevelCountsTheLevelsNotYetPlayed) {
  const int likes = Saga().GetUnlockLevelForWinTypeGoal(WinType::Likes);
  const int happiness = Saga().GetUnlockLevelForWinTypeGoal(WinType::Happiness);
  int lastLikes = 0, lastHappiness = 0;
  for (const LevelDB& row : G::dbService->WithAllRows(G::dbService->GetLevelDB("CONTROL"))) {
    if (row.winCondition.winType == WinType::Likes) lastLikes = row.id;
    if (row.winCondition.winType == WinType::Happiness) lastHappiness = row.id;
  }
  ASSERT_GT(lastLikes, 12) << "the table has a likes goal past the levels played here";
  EXPECT_EQ(likes, lastLikes);
  EXPECT_EQ(happiness, lastHappiness);
}

TEST_F(SagaMapTest, TheMapTellsTutorialsWhereItsChestsAre) {
  EXPECT_TRUE(Map().IsOpen("saga-map"));
  EXPECT_TRUE(Map().CanMatch("ui/lobby/map/chest/2"));
  EXPECT_EQ(Await(Map().GetTarget("ui/lobby/map/chest/2")), Map().GetChestView(2)->TutorialHighlight.Get());
  EXPECT_FALSE(Await(Map().GetTarget("ui/lobby/map/chest/x")));
  Map().ResetMap();
  EXPECT_FALSE(Map().IsOpen("saga-map"));
}

TEST_F(SagaMapTest, TheRatingPopupReopensThePreLevelWindowOfTheLevelTappedLast) {
  Play("tap playButton\nuntil PreLevelWindowAdapter\ntap closeButton\nuntil-gone PreLevelWindowAdapter");
  G::uiRoot->ShowSpaRankPopup(SpaRankOpenSource::PreLevel);
  Play("until SpaRankPopup\ntap btnClose\nuntil-gone SpaRankPopup\nuntil PreLevelWindowAdapter");
}

// What a level brings stands in a bubble above its pin, clear of its number, or below it where above would reach under
// the top of the screen's buttons; and the hand over the level to play points from beside its gift box rather than
// behind it, and clear of the bubble over the same pin. Levels 25, 413 and 790 each show bubbles beside the one to
// play, 226 and 721 open a station each, and 790 is to be played with a gift box; the widest screen is the shortest.
constexpr int kBoxedLevel = 790;

class SagaMapPinTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SagaMapPinTest, BubblesStandClearOfTheNumbersAndButtonsAndTheGiftBoxClearOfTheHand) {
  const int level = GetParam();
  Screen::Resize(2436, 1125);
  StartAt(game, level);
  Play("until playButton\nwait 3");
  const auto meet = [](const Ref<SceneObject>& a, const std::optional<Rect>& second) {
    const auto first = OnScreen::RectOf(a);
    return first && second && first->min.x < second->max.x && second->min.x < first->max.x &&
           first->min.y < second->max.y && second->min.y < first->max.y;
  };
  std::vector<std::pair<std::string, Rect>> buttons;
  for (const char* name : {"TopBar", "settingsButton", "dailyCalendarButton", "cardsOpenButton", "friendsButton",
                           "teamButton", "playButton", "bookButton", "sagaMapButton"}) {
    if (const auto rect = OnScreen::RectOf(OnScreen::Find(name))) buttons.emplace_back(name, *rect);
  }
  int bubbles = 0;
  Ref<SagaMapLevelView> current;
  for (const auto& page : G::sagaMapWindow->mapScroller->views) {
    for (const auto& pin : page->LevelViews) {
      const std::string number = pin->title->GetText();
      if (number == std::to_string(level)) current = pin;
      for (const OptionalRef<SceneObject>& bubble :
           {pin->tooltipNewStation, pin->tooltipPremiumManager, pin->tooltipHomeDecor, pin->tooltipVIP}) {
        if (!bubble || !OnScreen::RectOf(bubble)) continue;
        ++bubbles;
        EXPECT_FALSE(meet(bubble, OnScreen::RectOf(pin->title->Owner()))) << "level " << number;
        if (number == std::to_string(level)) EXPECT_FALSE(meet(bubble, OnScreen::RectOf(pin->pointer))) << "the hand";
        for (const auto& [name, rect] : buttons) EXPECT_FALSE(meet(bubble, rect)) << "level " << number << ", " << name;
      }
    }
  }
  EXPECT_GT(bubbles, 0);
  ASSERT_TRUE(current);
  ASSERT_TRUE(current->pointer && OnScreen::RectOf(current->pointer));
  EXPECT_FALSE(meet(current->pointer, OnScreen::RectOf(current->title->Owner())));
  if (level == kBoxedLevel) {
    ASSERT_TRUE(current->boxPanel && OnScreen::RectOf(current->boxPanel));
    EXPECT_FALSE(meet(current->pointer, OnScreen::RectOf(current->boxPanel)));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
INSTANTIATE_TEST_SUITE_P(Levels, SagaMapPinTest, testing::Values(25, 226, 413, 721, 790));

// At the end of a map the strip stops at its last page. The last level, the one to play, must still come to rest clear
// of Play, and the way to the next map clear of both.
class SagaMapEndTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SagaMapEndTest, TheLastLevelOfAMapAndTheNextMapButtonRestClearOfPlay) {
  const int level = GetParam();
  StartAt(game, level);
  Play("until playButton\nwait 3");
  const std::string pin = fmt::format("Level{}", level);
  ASSERT_TRUE(Sees(pin));
  for (const std::string& part : {pin, pin + "/Marks", pin + "/starPanel"}) {
    EXPECT_FALSE(Overlap(part, "playButton")) << part;
  }
  ASSERT_TRUE(Sees("newWorldButton"));
  EXPECT_FALSE(Overlap("newWorldButton", "playButton"));
  EXPECT_FALSE(Overlap("newWorldButton", pin));
}
INSTANTIATE_TEST_SUITE_P(FirstAndLastMap, SagaMapEndTest, testing::Values(100, 835));

// Where the lobby brings the map to rest on its last level, and with the map scrolled to its end, the way to the next
// map stands clear of the lobby's badge columns on every screen, in the longest of its labels: "Carte suivante" and
// "次のマップ" stood under the sales' badges, and at rest the sales' badges stood over the gate. So does the way back
// at the start of the next map, which stood under the free gems' badge.
class SagaMapGateTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void ExpectClearOfTheBadges(const std::string& button) {
    ASSERT_TRUE(Sees(button));
    const auto rect = OnScreen::RectOf(OnScreen::Find(button));
    ASSERT_TRUE(rect);
    int badges = 0;
    for (const char* panel :
         {"leftSideHorizontalPanel", "leftSideVerticalPanel", "rightSideHorizontalPanel", "rightSideVerticalPanel"}) {
      for (const auto& badge : OnScreen::Find(panel)->Children()) {
        const auto covers = OnScreen::RectOf(badge);
        if (!covers) continue;
        ++badges;
        EXPECT_FALSE(covers->min.x < rect->max.x && rect->min.x < covers->max.x && covers->min.y < rect->max.y &&
                     rect->min.y < covers->max.y)
            << badge->name << " over " << button;
      }
    }
    EXPECT_GE(badges, 4);
    EXPECT_FALSE(Overlap(button, "playButton"));
  }
};

TEST_P(SagaMapGateTest, TheWaysBetweenMapsStandClearOfTheBadges) {
  const auto [width, height] = GetParam();
  Screen::Resize(width, height);
  // From level 141 on, the event spa's badge lengthens the left column down to the way back.
  for (const auto& [level, toTheEnd, button] :
       {std::tuple{100, true, "newWorldButton"}, std::tuple{101, false, "goBackWorldButton"},
        std::tuple{141, false, "goBackWorldButton"}, std::tuple{260, true, "newWorldButton"},
        std::tuple{301, false, "goBackWorldButton"}}) {
    for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
      SCOPED_TRACE(fmt::format("level {} in language {}", level, static_cast<int>(language)));
      StartAt(game, level);
      Zoq::Copy()->ChangeLanguage(language, false);
      Play("until playButton\nwait 3");
      // Where the lobby first brings the map to rest on a map's last level, the way on shows already.
      if (toTheEnd) ExpectClearOfTheBadges(button);
      SagaMapScroller& strip = *G::sagaMapWindow->mapScroller;
      const float step = toTheEnd ? -70 : 70;
      for (int moves = 0; moves < 200 && strip.Move({step, 0}, true); ++moves) {
      }
      Play("wait 1");
      ExpectClearOfTheBadges(button);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(ThreeScreens, SagaMapGateTest,
                         testing::Values(std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}));

// Wherever a visit begins, nothing of the lobby stands over the level to play, its marks and stars, or over Play, on
// the screens the game allows that show the least of the map (the narrowest, the shortest and the least wide of the
// long) and on the one it is laid out for.
class SagaMapNextLevelTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Each thing that the lobby draws, less what belongs to Play, with where it stands.
  static std::vector<std::pair<std::string, Rect>> LobbyDrawings(const Ref<SceneObject>& play) {
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const auto& graphic : G::lobbyUI->Owner()->GetComponentsInChildren<Graphic>()) {
      const auto object = graphic->Owner();
      if (object->IsChildOf(play)) continue;
      if (const auto rect = OnScreen::RectOf(object)) drawn.emplace_back(object->Path(), *rect);
    }
    return drawn;
  }
};

TEST_P(SagaMapNextLevelTest, NothingOfTheLobbyCoversTheNextLevelNorPlay) {
  const auto [width, height] = GetParam();
  Screen::Resize(width, height);
  const auto meet = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (const int level : {31, 141, 200, 301, 780}) {
    SCOPED_TRACE(fmt::format("level {} at {}x{}", level, width, height));
    StartAt(game, level);
    // Late enough for the races' badges, which come once their schedules have been checked.
    Play("until playButton\nwait 6");
    const auto play = OnScreen::Find("playButton");
    const auto playRect = OnScreen::RectOf(play);
    ASSERT_TRUE(playRect);
    const LevelInfoData focus = G::sagaMapService->GetFocusLevel();
    const auto pin = G::sagaMapWindow->GetLevelView(focus.Location + 1, focus.Level + 1);
    ASSERT_TRUE(pin);
    EXPECT_TRUE(ScreenSpace::IsVisible(pin->Owner())) << "the level to play shows";
    std::vector<std::pair<std::string, Rect>> kept{{"Play", *playRect}};
    // Where they stand, whether or not they show: the map fades what lies under a badge.
    for (const OptionalRef<SceneObject>& part :
         {OptionalRef<SceneObject>(pin->Owner()), pin->starPanel,
          OptionalRef<SceneObject>(pin->subLevelAnimator ? pin->subLevelAnimator->Owner() : nullptr)}) {
      if (part && part->ActiveInHierarchy()) kept.emplace_back(part->Path(), ScreenSpace::RectOf(part));
    }
    for (const auto& [path, drawn] : LobbyDrawings(play)) {
      for (const auto& [name, rect] : kept) EXPECT_FALSE(meet(drawn, rect)) << path << " over " << name;
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
INSTANTIATE_TEST_SUITE_P(FourScreens, SagaMapNextLevelTest,
                         testing::Values(std::pair{1024, 562}, std::pair{1024, 768}, std::pair{1218, 562},
                                         std::pair{2436, 1125}));

}  // namespace

namespace {

// Wherever a map comes to rest, every pin with its marks, and every chest with its key count and its pointing hand,
// stands clear of Play, the book and its notice, the map button, the next spa, the bar of counters and the settings.
// The widest screens are the shortest, and a tall one shows more of the map above and below.
struct Rest {
  int lastLevelOfMap;
  int width, height;
};

class SagaMapRestTest : public GameTest, public testing::WithParamInterface<Rest> {};

TEST_P(SagaMapRestTest, EveryPinAndChestRestsClearOfTheLobbysButtons) {
  const Rest rest = GetParam();
  Screen::Resize(rest.width, rest.height);
  StartAt(game, rest.lastLevelOfMap);
  Play("until playButton\nwait 3");
  SagaMapScroller& strip = *G::sagaMapWindow->mapScroller;
  while (strip.Move({strip.speedClampFactor * 40, 0}, true)) {
  }
  std::vector<std::pair<std::string, Rect>> buttons;
  for (const char* name : {"playButton", "bookButton", "collectionBookHud/Announcement", "sagaMapButton",
                           "nextSpaUnlock", "TopBar", "settingsButton"}) {
    if (const auto rect = OnScreen::RectOf(OnScreen::Find(name))) buttons.emplace_back(name, *rect);
  }
  ASSERT_GE(std::ssize(buttons), 5);
  const auto meet = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const auto check = [&](const char* what, const Ref<SceneObject>& part, const std::string& whose, int rests) {
    const auto rect = part ? OnScreen::RectOf(part) : std::nullopt;
    if (!rect) return false;
    for (const auto& [name, button] : buttons) {
      EXPECT_FALSE(meet(*rect, button)) << "the " << what << " of " << whose << " under " << name << " at rest "
                                        << rests;
    }
    return true;
  };
  int rests = 0;
  std::set<int> chestsSeen;
  do {
    ++rests;
    StepFrames(1);
    for (const auto& page : strip.views) {
      const std::string spa = fmt::format(" of spa {}", page->LocationIndex + 1);
      for (const auto& pin : page->LevelViews) {
        const std::string whose = fmt::format("level {}{}", pin->Level, spa);
        check("pin", pin->Owner(), whose, rests);
        check("stars", pin->starPanel, whose, rests);
        check("marks", pin->subLevelAnimator ? pin->subLevelAnimator->Owner() : Ref<SceneObject>(), whose, rests);
      }
      for (const auto& chest : page->ChestViews) {
        const std::string whose = fmt::format("chest {}{}", chest->chestId, spa);
        if (check("chest", chest->Owner(), whose, rests)) chestsSeen.insert(chest->chestId);
        check("count", chest->amountPanel, whose, rests);
        check("hand", chest->pointerObject, whose, rests);
      }
    }
  } while (strip.Move({-70, 0}, true));
  EXPECT_GT(rests, 100) << "the whole map went by";
  EXPECT_GE(chestsSeen.size(), 8) << "and its chests";
}
INSTANTIATE_TEST_SUITE_P(EveryMap, SagaMapRestTest,
                         testing::Values(Rest{100, 2436, 1125}, Rest{100, 1218, 562}, Rest{100, 1024, 768},
                                         Rest{260, 2436, 1125}, Rest{260, 1218, 562}, Rest{260, 1024, 768},
                                         Rest{470, 2436, 1125}, Rest{470, 1218, 562}, Rest{470, 1024, 768},
                                         Rest{715, 2436, 1125}, Rest{715, 1218, 562}, Rest{715, 1024, 768},
                                         Rest{835, 2436, 1125}, Rest{835, 1218, 562}, Rest{835, 1024, 768}));

}  // namespace

namespace {

// A spa's name stands on a ribbon over its building, and its upgrade button below. In every language, the longest name
// and the button's word must still read at a glance: either may shrink a little, never to a whisper.
TEST_F(SagaMapTest, EverySpasNameReadsOnItsRibbonInEveryLanguage) {
  // The first spa is open by now, so its upgrade button shows.
  const Ref<SagaMapSpaView> spa = G::sagaMapService->GetSpaButton(1);
  ASSERT_TRUE(spa && spa->spaLocationTitle);
  Text& title = *spa->spaLocationTitle;
  constexpr float kLeastScale = 0.8f;
  constexpr int kSpas = 18;
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    for (int index = 0; index < kSpas; ++index) {
      title.SetCopyKey(fmt::format("name_chapter_{}", index));
      StepFrames(1);
      const float scale = title.Owner()->Size().x / title.PreferredWidth();
      EXPECT_GE(scale, kLeastScale) << title.GetText() << " " << title.PreferredWidth();
    }
    StepFrames(1);
    const Text& upgrade = *spa->button->txt;
    EXPECT_GE(upgrade.Owner()->Size().x / upgrade.PreferredWidth(), kLeastScale) << upgrade.GetText();
  }
}

}  // namespace

namespace {

// The map scrolls under the lobby's badge columns, so its pins, chests and spa houses fade where a badge stands over
// them: at every rest of the whole map, whatever a badge covers shows at most faintly, and the level to play shows
// whole. Levels 60 and 140 are where players saw a badge over a pin and over the next spa's name. A house's name
// that the screen's edge cuts shows at most faintly too: "Orchid" stood at the right edge for "Orchid Falls".
struct Covered {
  int level;
  int width, height;
};

class SagaMapRoomTest : public GameTest, public testing::WithParamInterface<Covered> {};

TEST_P(SagaMapRoomTest, NoBadgeStandsOverAPinThatShows) {
  const Covered covered = GetParam();
  Screen::Resize(covered.width, covered.height);
  StartAt(game, covered.level);
  Play("until playButton\nwait 3");
  std::vector<Rect> badges;
  for (const char* panel :
       {"leftSideHorizontalPanel", "leftSideVerticalPanel", "rightSideHorizontalPanel", "rightSideVerticalPanel"}) {
    for (const auto& badge : OnScreen::Find(panel)->Children()) {
      if (const auto rect = OnScreen::RectOf(badge)) badges.push_back(*rect);
    }
  }
  ASSERT_GE(std::ssize(badges), 4) << "the default lobby has badges on both sides";
  const auto share = [](const Rect& thing, const Rect& badge) {
    const float width = std::min(thing.max.x, badge.max.x) - std::max(thing.min.x, badge.min.x);
    const float height = std::min(thing.max.y, badge.max.y) - std::max(thing.min.y, badge.min.y);
    return width > 0 && height > 0 ? width * height / (thing.Width() * thing.Height()) : 0.0f;
  };
  const auto check = [&](const Ref<SceneObject>& thing, const std::string& what) {
    const auto rect = OnScreen::RectOf(thing);
    if (!rect) return;
    for (const Rect& badge : badges) {
      if (share(*rect, badge) > 0.1f) EXPECT_LT(GroupEffect::At(thing).alpha, 0.5f) << what << " under a badge";
    }
  };
  SagaMapScroller& strip = *G::sagaMapWindow->mapScroller;
  const LevelInfoData focus = G::sagaMapService->GetFocusLevel();
  const auto current = G::sagaMapWindow->GetLevelView(focus.Location + 1, focus.Level + 1);
  ASSERT_TRUE(current);
  EXPECT_EQ(GroupEffect::At(current->Owner()).alpha, 1) << "the level to play";
  const Rect screen{{0, 0}, {static_cast<float>(covered.width), static_cast<float>(covered.height)}};
  int cutNames = 0;
  while (strip.Move({strip.speedClampFactor * 40, 0}, true)) {
  }
  int rests = 0;
  do {
    ++rests;
    StepFrames(1);
    for (const auto& page : strip.views) {
      for (const auto& pin : page->LevelViews) {
        check(pin->Owner(), fmt::format("level {} of spa {}", pin->Level, page->LocationIndex + 1));
        check(pin->title->Owner(), fmt::format("the number of level {}", pin->Level));
      }
      for (const auto& chest : page->ChestViews) check(chest->Owner(), fmt::format("chest {}", chest->chestId));
      for (const auto& spa : page->sagaMapSpaViews) {
        check(spa->Owner(), fmt::format("spa {}", spa->spaId));
        const auto ribbon = spa->spaLocationTitle->Owner()->Parent();
        // Where it stands whether or not it shows: a faded name is still there.
        const auto name = ScreenSpace::RectOf(ribbon);
        if (!spa->Owner()->ActiveInHierarchy() || name.Width() <= 0) continue;
        const float inside =
            std::clamp(std::min(name.max.x, screen.max.x) - std::max(name.min.x, screen.min.x), 0.0f, name.Width()) /
            name.Width();
        if (inside <= 0 || inside >= 0.9f) continue;
        EXPECT_LT(GroupEffect::At(ribbon).alpha, 0.5f) << "the name of spa " << spa->spaId << " cut by the edge";
        ++cutNames;
      }
    }
  } while (strip.Move({-70, 0}, true) && rests < 400);
  EXPECT_GT(rests, 50);
  EXPECT_GT(cutNames, 0) << "some rest has a house's name at the screen's edge";
}
INSTANTIATE_TEST_SUITE_P(TwoLevelsThreeScreens, SagaMapRoomTest,
                         testing::Values(Covered{60, 2436, 1125}, Covered{60, 1218, 562}, Covered{60, 1024, 768},
                                         Covered{140, 2436, 1125}, Covered{140, 1218, 562}, Covered{140, 1024, 768}));

// The way ahead reads in order: the pins after the level to play show one after another until the badges or the
// screen's edge take them, and none shows again past one that a badge hides. At level 141 the week's sales came a
// second after the lobby, and their second column stood over the way with the screen's edge free beyond it, so that
// the way read 143 -> 146; with the column moved near the edge, the part of 147 that the edge left showed past the
// sales over 145 and 146. The screens run from the least window to a tablet's, narrow and wide.
class SagaMapWayAheadTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // A pin shows at more than half its strength; a faded pin still reads as a number on the way at more than a quarter.
  static constexpr float kShows = 0.5f, kStillReads = 0.25f;
};

TEST_P(SagaMapWayAheadTest, NoPinShowsPastOneThatABadgeHides) {
  const auto [width, height] = GetParam();
  Screen::Resize(width, height);
  const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
  // How much of a pin the screen holds, and whether the player sees it there.
  const auto onScreen = [&](const Ref<SceneObject>& pin) {
    const Rect rect = ScreenSpace::RectOf(pin);
    const float inside = std::max(0.0f, std::min(rect.max.x, screen.max.x) - std::max(rect.min.x, screen.min.x)) *
                         std::max(0.0f, std::min(rect.max.y, screen.max.y) - std::max(rect.min.y, screen.min.y));
    return rect.Width() * rect.Height() > 0 ? inside / (rect.Width() * rect.Height()) : 0.0f;
  };
  // At 230 the way goes on past the spa's chest, under the badges.
  for (const auto [level, leastShown] : {std::pair{141, 2}, std::pair{230, 0}}) {
    for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
      SCOPED_TRACE(fmt::format("level {} in {} at {}x{}", level, EnumName(language), width, height));
      StartAt(game, level);
      Zoq::Copy()->ChangeLanguage(language, false);
      // Late enough for the sales, which join the right column after the lobby shows.
      Play("until playButton\nwait 3");
      const LevelInfoData focus = G::sagaMapService->GetFocusLevel();
      const auto current = G::sagaMapWindow->GetLevelView(focus.Location + 1, focus.Level + 1);
      ASSERT_TRUE(current);
      std::vector<std::pair<int, Ref<SagaMapLevelView>>> pins;
      for (const auto& page : G::sagaMapWindow->mapScroller->views) {
        for (const auto& pin : page->LevelViews) {
          if (pin) pins.emplace_back(page->LocationIndex * 1000 + pin->Level, pin);
        }
      }
      std::ranges::sort(pins, {}, [](const auto& pin) { return pin.first; });
      const auto at = std::ranges::find(pins, current, [](const auto& pin) { return pin.second; });
      ASSERT_NE(at, pins.end());
      std::optional<std::string> hidden;  // The first pin ahead that the player does not see.
      int shown = 0;
      for (auto pin = std::next(at); pin != pins.end(); ++pin) {
        const Ref<SceneObject> owner = pin->second->Owner();
        if (!owner->ActiveInHierarchy()) break;
        const bool whole = onScreen(owner) > 0.5f;
        const float alpha = GroupEffect::At(owner).alpha;
        const std::string number = pin->second->title->GetText();
        // Past a hidden pin even a part of one at the screen's edge reads as the way going on: 147 beyond the sales
        // that hid 145 and 146, in the room the right column left at the edge.
        if (hidden && onScreen(owner) > 0 && alpha > kStillReads)
          ADD_FAILURE() << "level " << number << " shows past " << *hidden;
        if (!hidden && !(whole && alpha >= kShows)) hidden = number;
        if (!hidden) ++shown;
      }
      EXPECT_GE(shown, leastShown) << "the next levels show";
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
INSTANTIATE_TEST_SUITE_P(Screens, SagaMapWayAheadTest,
                         testing::Values(std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768},
                                         std::pair{1024, 562}, std::pair{1920, 1080}, std::pair{2048, 1536},
                                         std::pair{1600, 600}));

}  // namespace

namespace {

// A level that opens a station says so in a bubble over its pin, with the station's own model as the level draws it,
// and no picture beside it. At level 6 the next level opens the facial chair.
class SagaMapStationBubbleTest : public GameTest {};

TEST_F(SagaMapStationBubbleTest, ALevelThatOpensAStationShowsTheStationsModelInItsBubble) {
  StartAt(game, 6);
  Play("until playButton\nwait 1");
  const auto pin = G::sagaMapWindow->GetLevelView(1, 7);
  ASSERT_TRUE(pin && pin->tooltipNewStation && pin->newStationFigure);
  EXPECT_TRUE(pin->tooltipNewStation->ActiveInHierarchy());
  EXPECT_TRUE(pin->newStationFigure->IsShowing());
  EXPECT_FALSE(pin->imageNewStation->Owner()->ActiveSelf());
}

}  // namespace
