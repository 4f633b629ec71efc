#include "drive/lessons_told.h"

#include <fmt/format.h>

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/collection_book_data.h"
#include "data/save/user_data.h"
#include "drive/lessons_met.h"
#include "drive/on_screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/front_window.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/window_templates_ahead.h"

std::optional<Vec2> PointedAt() {
  std::optional<Vec2> point;
  for (const Ref<TutorialHighlightUI>& overlay : Scene::FindAll<TutorialHighlightUI>()) {
    if (!overlay->Owner()->ActiveInHierarchy()) continue;
    for (const Ref<SceneObject>& cutOut : overlay->Highlights()) {
      if (const auto rect = OnScreen::RectOf(cutOut)) point = rect->Center();
    }
  }
  return point;
}

Task<> TellInTurn(Ref<TutorialActions> before, Ref<TutorialActions> lesson) {
  co_await G::tutorialService->PlayAsActive(std::move(before));
  co_await G::tutorialService->PlayAsActive(std::move(lesson));
}

namespace {

// Where it can be tapped, while it shows.
std::optional<Vec2> ShownAt(std::string_view name) {
  const Ref<SceneObject> object = OnScreen::Find(name);
  if (!object || !ScreenSpace::IsVisible(object)) return std::nullopt;
  return OnScreen::TouchPoint(object);
}

void TapSoon(int& shownFor, const std::optional<Vec2>& point, int frames = kQuickTapFrames) {
  if (!point || ++shownFor != frames) return;
  Input::InjectPointerDown(*point);
  Input::InjectPointerUp(*point);
}

}  // namespace

void QuickTaps::Tap() {
  const bool before = G::tutorialService->ActiveTutorial == before_;
  TapSoon(lineFor_, before ? ShownAt("Dialog") : std::nullopt);
  TapSoon(pointedFor_, PointedAt());
  TapSoon(claimFor_, ShownAt("MapChestClaim/claimButton"));
}

Ref<TutorialActions> LessonRecord(std::string_view lesson) {
  const auto& all = G::dbService->tutorialActions;
  const auto record = std::ranges::find_if(all, [&](const auto& r) { return r && r->tutorial == lesson; });
  if (record == all.end()) throw DriveError(fmt::format("no lesson is called {}", lesson));
  return *record;
}

void AsThePlayerOfItsVariant(const LessonMet& met) {
  if (met.place == LessonPlace::UpgradeScreen) G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
}

DateTime DayToMeet(const LessonMet& met) {
  constexpr int kMondayToThursday = 3;
  return met.whileTheEndlessLevelRuns ? DrivenGame::FirstDay().AddDays(kMondayToThursday) : DrivenGame::FirstDay();
}

void AsBeforeTheFirstChest() {
  G::userData->Progress.SagaChestClaimedId = 0;
  const auto& progress = G::userData->Progress;
  G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
  G::sagaMapWindow->RefreshChestViews();
  if (!G::tutorialService->CanShowMapChestTutorial()) throw DriveError("the first chest cannot be claimed");
}

std::optional<Task<>> TellOverTheWindowThatTheLessonBeforeOpens(DrivenGame& game, std::string_view lesson) {
  const auto after = std::ranges::find(kToldOverTheirWindowAfterAnother, lesson, &AfterTheLessonBefore::lesson);
  if (after == std::end(kToldOverTheirWindowAfterAnother) || after->comesUnderHerLine) return {};
  if (after->before == "map_chest") AsBeforeTheFirstChest();
  if (const auto row = std::ranges::find(kWindowLessonsMet, lesson, &LessonMet::tutorial);
      row != std::end(kWindowLessonsMet))
    AsThePlayerOfItsVariant(*row);
  Task<> told = TellInTurn(LessonRecord(after->before), LessonRecord(lesson));
  // The window that the finger of the lesson before waits for, as the player taps Play for it.
  const bool byPlay = after->byPlay;
  TapTheWayFromTheLessonBefore(game, lesson, [byPlay] {
    if (const std::optional<Vec2> play = byPlay ? OnScreen::TouchPoint(OnScreen::Find("playButton")) : std::nullopt) {
      Input::InjectPointerDown(*play);
      Input::InjectPointerUp(*play);
    }
  });
  return told;
}

void TapTheWayFromTheLessonBefore(DrivenGame& game, std::string_view lesson, const std::function<void()>& first) {
  const auto after = std::ranges::find(kToldOverTheirWindowAfterAnother, lesson, &AfterTheLessonBefore::lesson);
  if (after == std::end(kToldOverTheirWindowAfterAnother))
    throw DriveError(fmt::format("{} is told after no other lesson", lesson));
  QuickTaps taps(after->before);
  const Connection tapping = game.beforeFrame.Add([&taps] { taps.Tap(); });
  if (first) first();
  const bool begun = game.WaitUntil([&] { return G::tutorialService->ActiveTutorial == lesson; });
  tapping.Disconnect();
  if (!begun) throw DriveError(fmt::format("the pass never told {} after {}", lesson, after->before));
}

void ClaimsTheNewSpa::Tap() {
  // The claim's window opens over a second and takes no tap until it has.
  constexpr int kFramesToReadTheClaim = 2 * 60;
  if (!std::exchange(chestTapped_, true))
    Detach(G::sagaMapHandler->TryMapChestClaimFlow(G::userData->Progress.SagaChestClaimedId + 1));
  TapSoon(claimFor_, ShownAt("MapSpaLocationClaim/claimBtn"), kFramesToReadTheClaim);
}

namespace {

// The spa pass's badge, as the lobby comes back from a level, shows the pass as it stood before that level's points,
// with no reward counted, until the lobby's queue has it catch up; a lobby just booted shows it caught up. The road's
// lobby tells some lines before that: the home's teaser as it comes back, and the lines over a chest that the level's
// keys filled, still to claim, but for the new room's, told once the player is back from her home.
bool ToldBeforeTheSpaPassesBadgeCatchesUp(const LessonMet& met) {
  return met.asTheLobbyComesBack || (met.chestToClaim && !met.roomToEnter);
}
void HoldTheSpaPassesBadgeBeforeTheLevelsPoints() {
  SpaPassService& pass = *G::spaPassService;
  if (!pass.IsSpaPassActive()) return;
  const int points = SpaPassService::kPointsPerLevel;
  int tier = pass.GetCurrentTier(), had = pass.GetCurrentExperience() - points;
  if (had < 0) had += pass.GetNeededExperience(--tier);
  const int needed = pass.GetNeededExperience(tier);
  PassVisualData& shown = pass.VisualData;
  shown.BadgeTier = tier;
  shown.BadgeProgress = needed == 0 ? 1.0f : static_cast<float>(had) / static_cast<float>(needed);
  shown.BadgeAddPoints = points;
  G::spaPassHandler->UpdateBadge();
}

}  // namespace

TheRowsLobby::TheRowsLobby(DrivenGame& game, const LessonMet& met) : game_(game) {
  // The lobby's flows run some eight seconds where the book has three missions' progress to announce.
  constexpr float kSecondsToShowPlay = 30, kSecondsBeforeFlowsMayRun = 3, kSecondsForItsFlows = 30;
  if (met.asTheLobbyComesBack) {
    for (CollectionBookVIPData& vip : G::userData->collectionBookData.vips)
      heldBack_.push_back(std::exchange(vip.recentAddedProgress, 0));
  }
  if (!game.WaitUntil([] { return ShownAt("playButton").has_value(); }, kSecondsToShowPlay))
    throw DriveError(fmt::format("the lobby of {} never showed Play", met.tutorial));
  game.Wait(kSecondsBeforeFlowsMayRun);
  if (!game.WaitUntil([] { return !G::lobbyQueue->queueActive; }, kSecondsForItsFlows))
    throw DriveError(fmt::format("the lobby of {} never ran its flows to their end", met.tutorial));
  if (ToldBeforeTheSpaPassesBadgeCatchesUp(met)) HoldTheSpaPassesBadgeBeforeTheLevelsPoints();
}

void TheRowsLobby::BeginHerLine() {
  if (heldBack_.empty()) return;
  MakeWhatTheLevelsResultMade();
  untilHerLineShows_.emplace(game_, [this] { AnnounceOnceHerLineShows(); });
}

// The book's progress to announce is the game's again, and what the result's wait made of it is made, a piece at a
// time as the wait makes it, though here all between two frames: frames of rest between the pieces would have the
// lobby fill its own windows in meanwhile, which the road's lobby does once she has spoken.
void TheRowsLobby::MakeWhatTheLevelsResultMade() {
  constexpr int kMostPieces = 1000;
  auto& vips = G::userData->collectionBookData.vips;
  for (size_t vip = 0; vip < std::min(vips.size(), heldBack_.size()); ++vip)
    vips[vip].recentAddedProgress = heldBack_[vip];
  heldBack_.clear();
  toAnnounce_ = true;
  for (int piece = 0; WindowTemplatesAhead::FillWhatTheLobbyBringsBack(); ++piece) {
    if (piece == kMostPieces) throw DriveError("what the level's result makes for the lobby is never all made");
  }
}

void TheRowsLobby::AnnounceOnceHerLineShows() {
  if (!toAnnounce_ || !ShownAt("Dialog")) return;
  toAnnounce_ = false;
  Detach(G::lobbyQueue->CheckCollectionBookProgress());
}

LessonsTold::LessonsTold(DrivenGame& game, bool print) : print_(print), watching_(game, [this] { AfterFrame(); }) {}

std::string LessonsTold::InFront() {
  const Ref<UIPopup> front = G::popupHandler ? FrontWindow() : nullptr;
  return front ? front->Owner()->name : "no window";
}

void LessonsTold::AfterFrame() {
  ++frame_;
  // A restart builds the services again.
  const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
  const std::string front = InFront();
  const auto say = [this](const std::string& line) {
    if (print_) fmt::print("{}\n", line), std::fflush(stdout);
  };
  if (lesson != running_) {
    const std::string ended = std::exchange(running_, lesson);
    front_ = front;
    if (lesson.empty()) return;
    const int level = G::sagaMapService ? G::sagaMapService->GetMaxTotalUnlockedLevel() : 0;
    told_.push_back({.lesson = lesson, .level = level, .frame = frame_, .beganOver = front, .after = ended});
    say(fmt::format("lesson {} begins before level {} over {} at frame {}", lesson, level, front, frame_));
  }
  if (lesson.empty()) return;
  Told& now = told_.back();
  const int framesIn = frame_ - now.frame;
  const bool speaks = G::dialogUiFactory && G::dialogUiFactory->DialogCountNow() > 0;
  if (now.spokeAfter < 0 && speaks) {
    now.spokeAfter = framesIn;
    now.spokeOver = front;
    say(fmt::format("lesson {} speaks over {}, {} frames after it began", lesson, front, framesIn));
  } else if (now.spokeAfter >= 0 && now.spokeUntil < 0 && !speaks) {
    now.spokeUntil = framesIn;
    say(fmt::format("lesson {}'s first line goes, {} frames after it began", lesson, framesIn));
  }
  if (front != front_) {
    front_ = front;
    now.opened.push_back({front, framesIn});
    say(fmt::format("{} comes in front of lesson {}, {} frames after it began", front, lesson, framesIn));
  }
}
