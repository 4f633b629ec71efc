// The frame in which a lesson's line first shows, over a window and in the lobby: her figure and her words look for
// their place there, and a player sees a hitch when that frame runs long.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "app/g.h"
#include "app/signals/f.h"
#include "bench/floor.h"
#include "bench/measures.h"
#include "bench/measuring.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/driven_game.h"
#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/script.h"
#include "drive/start_at.h"
#include "engine/core/task.h"
#include "engine/core/worker_pool.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "platform/storage/temporary_folder.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/front_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

// What the host took from the main thread's processor over a frame, which the guest's kernel charged to the thread.
std::string StolenMeanwhile(const StolenTicks& before, const StolenTicks& after) {
  if (before.processor != after.processor) return "it moved to another processor meanwhile";
  return fmt::format("the host took {} ticks from its processor meanwhile", after.ticks - before.ticks);
}

struct Look {
  int width, height;
  LangSupport language;
};

void Play(DrivenGame& game, const std::string& commands) {
  std::istringstream lines(commands);
  Script(game, 1).Run(lines, "lesson lines");
}

// The window in front open and at rest, as a player comes to it.
void OpenTheWindow(DrivenGame& game, const LessonMet& told) {
  switch (told.place) {
    case LessonPlace::Lobby:
      if (told.keyless) {
        G::gameConfig->abTestConfig.removeKeys = true;
        G::lobbyUI->SetUpNextSpaUnlockView();
        const auto& progress = G::userData->Progress;
        G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
        G::sagaMapWindow->RefreshChestViews();
        Play(game, "wait 0.5");
      }
      return;
    case LessonPlace::LevelWindow: Play(game, "tap playButton\nuntil Classic/playButton\nwait 1"); return;
    case LessonPlace::UpgradeScreen:
      G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
      Play(game, "tap playButton\nuntil UpgradeScreen/playButton\nwait 1.5");
      return;
    case LessonPlace::SpaPass:
      F::OpenSpaPass();
      Play(game, "until SpaPassWindow\nwait 1");
      return;
  }
}

// The main thread's longest frame from the lesson's start until its hint to tap has shown half a second, on a fresh
// game, its steps and its share of the drawing: the frames in which her figure and her words find their place, and
// the line's own. The game draws every frame for a player, so what the lobby and the window showed before the lesson
// has been read and rasterised by then; here every eighth frame is drawn until the lesson starts, as between the
// windows' openings, and the one just before it, and each of the lesson's. The floor is drawn a few times after each
// line, so that the lines and the floor meet the same moments of a busy machine.
// Its time is the main thread's processor time and the wall time that the thread waited for the workers, as they
// rasterised the pictures and glyphs that the frame lacked or did other work handed to them: the player waits for
// both.
struct LineFrame {
  double ms = 0, beforeDrawingMs = 0, waitingMs = 0;
};

// What a frame of the line laid out and rasterised itself: texts and glyphs that the game did not make at rest.
struct Made {
  int64_t layouts = 0, glyphs = 0;

  static Made SoFar() { return {TextLayoutsBuilt(), GlyphsRasterised()}; }
  Made operator-(const Made& before) const { return {layouts - before.layouts, glyphs - before.glyphs}; }
};

// The longest frame of a line, and what its first frame and the frame that showed the hint to tap made.
struct Line {
  LineFrame longest;
  Made first, hint;
};

// A frame of the game stepped and drawn, timed as a line's.
struct TimedFrame {
  LineFrame times;
  Made made;
};

// Steps the game a frame and draws it, as a player's game does, and times it. Where slow frames are asked for, what
// the host took from the main thread's processor is read just outside each frame's span: a frame that ran long for
// the machine's sake rather than the game's shows it.
class FrameTimer {
 public:
  // What the drawing of a frame did beside its calls: the states that the rasteriser first drew with (each a shader
  // of its own, compiled on the thread that draws), the textures given their storage and the pixels handed to
  // textures, the meshes tessellated at a new detail and the pictures rasterised.
  struct DrawingMade {
    int statesFirstMet = 0, texturesStored = 0, details = 0;
    int64_t pixelsUploaded = 0, pictures = 0;

    static DrawingMade Take() {
      return {TakeOffscreenStatesFirstMet(), Device::TakeTexturesStored(), Device::TakeDetailsMade(),
              Device::TakePixelsUploaded(), Sprite::PicturesRasterised()};
    }
  };

  FrameTimer(DrivenGame& game, std::string lesson) : game_(game), lesson_(std::move(lesson)) {}

  // A frame of the line, by its number in it, for the slow frame's note.
  TimedFrame Step(int number) {
    return Step([&] { return fmt::format("frame {} of {}", number, lesson_); });
  }
  // A frame on the way to the line, by its number from the way's first, but for the one in which the line begins
  // (`begins`, asked after its step), which is the line's first.
  TimedFrame StepOnTheWay(int number, const std::function<bool()>& begins) {
    return Step([&] {
      return begins() ? fmt::format("frame 0 of {}", lesson_)
                      : fmt::format("frame {} on the way to {}", number, lesson_);
    });
  }

 private:
  // `named` names the frame once it has been stepped.
  TimedFrame Step(const std::function<std::string()>& named) {
    const StolenTicks stolenBefore = notesSlowFrames_ ? StolenTicks::Now() : StolenTicks{};
    const Made before = Made::SoFar();
    const LessonPlacement::Searches searchedBefore = LessonPlacement::SearchesMade();
    const double start = ThreadMs(), wallStart = WallMs();
    game_.Step();
    const double drawingStart = ThreadMs(), drawingWallStart = WallMs();
    const double waitedBeforeDrawing = WorkerPool::WaitedThisFrameMs();
    // What its steps gave the device ahead of the drawing, as the sprite atlas's page in reserve.
    const DrawingMade drawnBefore = DrawingMade::Take();
    const LessonPlacement::Searches searched = LessonPlacement::SearchesMade();
    const ThreadUsage usageBefore = ThreadUsage::Now();
    const int drawCalls = DrawOffscreen();
    const ThreadUsage drawing = ThreadUsage::Now() - usageBefore;
    const DrawingMade drawn = DrawingMade::Take();
    const double waited = WorkerPool::WaitedThisFrameMs();
    const TimedFrame frame{{ThreadMs() - start + waited, drawingStart - start + waitedBeforeDrawing, waited},
                           Made::SoFar() - before};
    const double wallEnd = WallMs();
    if (frame.times.ms > SlowMs())
      fmt::print(stderr,
                 "slow {} from {:.6f} to {:.6f} s, drawn from {:.6f} s: {:.3f} ms, {:.3f} of them before "
                 "drawing, {:.3f} waiting for the workers; it laid out {} texts and rasterised {} glyphs, searched "
                 "{} places of her figure and {} of her words, and gave {} textures their storage before drawing; its "
                 "drawing made {} draw calls, first met {} states, stored {} textures, uploaded {} pixels, "
                 "tessellated {} details and rasterised {} pictures, took {} page faults and was switched out {} "
                 "times; {}\n",
                 named(), wallStart / 1e3, wallEnd / 1e3, drawingWallStart / 1e3, frame.times.ms,
                 frame.times.beforeDrawingMs, frame.times.waitingMs, frame.made.layouts, frame.made.glyphs,
                 searched.figure - searchedBefore.figure, searched.words - searchedBefore.words,
                 drawnBefore.texturesStored, drawCalls, drawn.statesFirstMet, drawn.texturesStored,
                 drawn.pixelsUploaded, drawn.details, drawn.pictures - drawnBefore.pictures, drawing.pageFaults,
                 drawing.switchedOut, StolenMeanwhile(stolenBefore, StolenTicks::Now()));
    return frame;
  }

  DrivenGame& game_;
  std::string lesson_;
  const bool notesSlowFrames_ = std::isfinite(SlowMs());
};

bool Shown(const char* name) {
  const Ref<SceneObject> object = OnScreen::Find(name);
  return object && ScreenSpace::IsVisible(object);
}

// A line's frames, from its first until its hint to tap has shown half a second.
class LineFrames {
 public:
  explicit LineFrames(FrameTimer& timer) : timer_(timer) {}

  // Whether its hint to tap shows.
  static bool HintShows() { return Shown("Dialog") && Shown("tapToContinue"); }

  // The first frame, stepped already.
  void Add(const TimedFrame& frame) {
    if (frame.times.ms > line_.longest.ms) line_.longest = frame.times;
    if (timed_ == 0) line_.first = frame.made;
    last_ = frame.made;
    ++timed_;
  }
  Line StepToItsEnd(const std::string& lesson) {
    constexpr int kFramesToShow = 600, kFramesShown = 30;
    while (timed_ < kFramesToShow && !HintShows()) Add(timer_.Step(timed_));
    if (timed_ == kFramesToShow) throw DriveError(fmt::format("the lesson {} never showed its hint to tap", lesson));
    line_.hint = last_;
    for (int after = 0; after < kFramesShown; ++after) Add(timer_.Step(timed_));
    return line_;
  }
  // And on, her line still shown, until a window that comes under it has opened and come to rest, as a player who
  // reads her line that long sees it open.
  Line StepUnderHerLineUntilAtRest(const std::string& lesson) {
    StepToItsEnd(lesson);
    constexpr int kFramesToCome = 600, kFramesToRest = 60;
    for (int frame = 0; !FrontWindow(); ++frame) {
      if (frame == kFramesToCome) throw DriveError(fmt::format("no window came under the line of {}", lesson));
      Add(timer_.Step(timed_));
    }
    for (int frame = 0; frame < kFramesToRest; ++frame) Add(timer_.Step(timed_));
    if (!HintShows()) throw DriveError(fmt::format("the line of {} went as the window came under it", lesson));
    return line_;
  }

 private:
  FrameTimer& timer_;
  Line line_;
  Made last_;
  int timed_ = 0;
};

// A made-up save marks every lesson had, the timed one too, and a player's game prepares at rest only for those that
// the player may yet be told. A player meets the line as one not had: so its mark is taken off, here, once the lobby's
// pass and the window's own calls have run and nothing of the game tells the lesson by itself, and before the game
// rests in the look's window and language, as a player's rests before her line.
void AsNotYetHad(const TutorialActions& lesson) {
  if (lesson.type == TutorialType::TutorialTypeCount)
    throw DriveError(fmt::format("the lesson {} is told at a level's start, which is not timed here", lesson.tutorial));
  G::userData->Tutorial.ResetTutorial(lesson.type);
}

// Whether the lesson's steps before her line open or wait for the window that it is told over: a player's game then
// shows her line as that window comes, unrested, in the frames that its opening leaves.
bool WaitsForItsWindow(const TutorialActions& lesson, size_t line) {
  const auto waits = [](const Ref<LevelEvent>& step) { return bool(step.As<WaitUiOpenEvent>()); };
  for (size_t step = 0; step < line; ++step) {
    const Ref<LevelEvent>& event = lesson.events[step];
    if (waits(event)) return true;
    if (const auto group = event.As<GroupEvent>(); group && std::ranges::any_of(group->events, waits)) return true;
  }
  return false;
}

// Whether the lesson waits for its window from its first step, for the game or the player to bring it, rather than
// open it by a step of its own.
bool WaitsFromItsFirstStep(const TutorialActions& lesson) { return WaitsForItsWindow(lesson, 1); }

// The window that such a lesson waits for comes as the game brings it: the spa pass's as its lesson's rule opens it,
// right before the lesson begins, the window before a level as the player taps Play, once it has begun.
void BringTheWindow(const LessonMet& told) {
  switch (told.place) {
    case LessonPlace::SpaPass: F::OpenSpaPass(); return;
    case LessonPlace::UpgradeScreen:
    case LessonPlace::LevelWindow: {
      const std::optional<Vec2> play = OnScreen::TouchPoint(OnScreen::Find("playButton"));
      if (!play) throw DriveError(fmt::format("Play cannot be tapped for the lesson {}", told.tutorial));
      Input::InjectPointerDown(*play);
      Input::InjectPointerUp(*play);
      return;
    }
    case LessonPlace::Lobby:
      throw DriveError(fmt::format("the lesson {} waits for no window of its own", told.tutorial));
  }
}

bool ToldByItsWindowAsItOpens(const LessonMet& told) {
  return told.place == LessonPlace::LevelWindow &&
         std::ranges::find(kToldByTheirWindowAsItOpens, told.tutorial) != std::end(kToldByTheirWindowAsItOpens);
}

// What holds for a player whose game tells the reminder: the level before her lost, and just the coins for an upgrade.
void AsAfterALoss() {
  UserData& user = *G::userData;
  user.justFailedLevel = true;
  user.lastFailedLevelLocation = G::sagaMapService->levelInfoData.Location;
  constexpr int64_t kCoinsAStep = 50, kCoinsAtMost = 1'000'000;
  for (int64_t given = 0; !G::tutorialService->CanShowUpgradeReminder(); given += kCoinsAStep) {
    if (given == kCoinsAtMost) throw DriveError("no upgrade is within the coins for the reminder to upgrade");
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(kCoinsAStep), CurrencyOperationContext::Iap("bench"));
  }
}

// How the pass tells it after the lesson before, over the window that the finger of that one led to; none for
// another.
std::optional<AfterTheLessonBefore> ToldOverItsWindowAfter(const LessonMet& told) {
  if (told.place == LessonPlace::Lobby) return std::nullopt;
  const auto found = std::ranges::find(kToldOverTheirWindowAfterAnother, std::string_view(told.tutorial),
                                       &AfterTheLessonBefore::lesson);
  if (found == std::end(kToldOverTheirWindowAfterAnother)) return std::nullopt;
  return *found;
}

// The frames on the way to the timed lesson, each timed and drawn but not the line's, as the player taps her way there
// (`tap`, before each frame): through the lesson before, or the claim of the chest and the spa whose flow tells it,
// until the game begins the timed lesson, whose first frame is the line's; but for a lesson that waits for its window
// before her line, whose line begins as that window comes.
void TapTheWayTo(const std::string& lesson, std::string_view way, const std::function<void()>& tap,
                 bool waitsForItsWindow, FrameTimer& timer, LineFrames& line) {
  constexpr int kFramesToBegin = 3600;
  const auto begins = [&] { return G::tutorialService->ActiveTutorial == lesson && !waitsForItsWindow; };
  for (int frame = 0; G::tutorialService->ActiveTutorial != lesson; ++frame) {
    if (frame == kFramesToBegin) throw DriveError(fmt::format("the game never told {} {}", lesson, way));
    tap();
    const TimedFrame timed = timer.StepOnTheWay(frame, begins);
    if (begins()) line.Add(timed);
  }
}

// The floor is drawn a few times after each line, so that the lines and the floor meet the same moments of a busy
// machine.
void DrawTheFloor(std::optional<FloorPicture>& floor, Series& floors) {
  constexpr int kFloorsEachLine = 4;
  if (!floor) floor.emplace(Screen::kDefaultWidth, Screen::kDefaultHeight);
  for (int drawn = 0; drawn < kFloorsEachLine; ++drawn) floors.Add(floor->DrawMs());
}

Line LongestFrameAsItShows(const LessonMet& told, const Look& look, std::optional<FloorPicture>& floor,
                           Series& floors) {
  constexpr int kFramesPerPictureBefore = 8;
  bool timing = false;
  int frames = 0;
  const TemporaryFolder folder;
  DrivenGame game{{.dataFolder = folder.Path()}};
  game.afterFrame.Add([&] {
    if (!timing && ++frames % kFramesPerPictureBefore == 0) DrawOffscreen();
  });
  StartAt(game, told.level, SaveOf(told));
  AsThePlayerOfItsVariant(told);
  if (told.afterLeavingItsLevel) Play(game, kLeaveTheLevel);
  // The lobby rows' lobby rests as the road's lobby is by their line, and so does the lobby of a window row whose line
  // first shows over it, the window coming under her line.
  const std::optional<AfterTheLessonBefore> after = ToldOverItsWindowAfter(told);
  std::optional<TheRowsLobby> lobby;
  if (told.place == LessonPlace::Lobby || (after && after->comesUnderHerLine)) {
    lobby.emplace(game, told);
  } else {
    Play(game, "until playButton\nwait 3");
  }
  const Ref<TutorialActions>& record = LessonRecord(told.tutorial);
  // Over a window, from her line on: the steps before it open or wait for the window that stands open already; but
  // a lesson whose steps wait for their window is told from its first step, in the lobby, and the window comes as
  // the game brings it, unrested.
  const auto& steps = record->events;
  const size_t lineStep = static_cast<size_t>(
      std::ranges::find_if(steps, [](const auto& step) { return bool(step.template As<DialogEvent>()); }) -
      steps.begin());
  const bool byItsWindow = ToldByItsWindowAsItOpens(told);
  const bool bringsItsWindow =
      told.place != LessonPlace::Lobby && (byItsWindow || WaitsForItsWindow(*record, lineStep));
  const bool inTheLobby = told.place == LessonPlace::Lobby;
  if (!bringsItsWindow && !after && !inTheLobby) OpenTheWindow(game, told);
  const size_t from = inTheLobby || bringsItsWindow || after ? 0 : lineStep;
  if (after) AsNotYetHad(*LessonRecord(after->before));
  AsNotYetHad(*record);
  if (after && after->before == "map_chest") AsBeforeTheFirstChest();
  if (byItsWindow) AsAfterALoss();
  Zoq::Copy()->ChangeLanguage(look.language);
  Screen::Resize(look.width, look.height);
  Play(game, "wait 1");
  DrawOffscreen();
  // What the road's lobby finds made as her line begins, made by the game before the frames timed.
  if (lobby) lobby->BeginHerLine();
  timing = true;
  if (G::tutorialService->IsRunning())
    throw DriveError(fmt::format("the game told {} by itself as it rested", G::tutorialService->ActiveTutorial));
  // A player's game starts the lesson within a frame, as what calls for it runs: so here, in the first frame timed,
  // which pays for the copy of her dialog's template and what the lesson's start does.
  std::optional<Task<>> telling;
  std::optional<Task<>> inTurn;
  FrameTimer timer(game, told.tutorial);
  LineFrames lineFrames(timer);
  constexpr int kFramesToOpen = 600;
  if (after) {
    // The pass tells the lesson before, whose finger leads to the window, and the player taps her way there; the
    // frames until the pass begins the timed one are the window's and that lesson's, and stay untimed here. The rules
    // of the two are not asked: the made-up save holds none of the coins that a player has earned by then.
    Post([&] {
      inTurn = TellInTurn(LessonRecord(after->before), record);
      if (after->byPlay) BringTheWindow(told);
    });
    QuickTaps taps(after->before);
    TapTheWayTo(
        told.tutorial, fmt::format("after {}", after->before), [&] { taps.Tap(); }, bringsItsWindow, timer, lineFrames);
  } else if (byItsWindow) {
    // Play brings the window, whose setting up tells the lesson: the frames before her line are Play's.
    Post([&] { BringTheWindow(told); });
  } else if (told.byTheChestsFlow) {
    // The player taps the full chest and claims the spa that its keys earn in its window, as it closes the chest's flow
    // tells the lesson: the frames until then are the flow's and the claim's, and stay untimed here.
    ClaimsTheNewSpa taps;
    TapTheWayTo(told.tutorial, "by the chest's flow", [&] { taps.Tap(); }, false, timer, lineFrames);
  } else {
    Post([&] {
      const bool brought = bringsItsWindow && WaitsFromItsFirstStep(*record);
      if (brought && told.place == LessonPlace::SpaPass) BringTheWindow(told);
      telling = G::tutorialService->PlayAsActive(record, {}, from);
      if (brought && told.place != LessonPlace::SpaPass) BringTheWindow(told);
    });
  }
  // The frames of the window's opening before her line are the window's, and stay untimed here.
  const auto herLineShows = [] { return G::dialogUiFactory->DialogCountNow() > 0; };
  for (int frame = 0; bringsItsWindow && !herLineShows(); ++frame) {
    if (frame == kFramesToOpen) throw DriveError(fmt::format("the window of {} never came", told.tutorial));
    const TimedFrame timed = timer.StepOnTheWay(frame, herLineShows);
    if (herLineShows()) lineFrames.Add(timed);
  }
  if (after && after->comesUnderHerLine) {
    const Line line = lineFrames.StepUnderHerLineUntilAtRest(told.tutorial);
    DrawTheFloor(floor, floors);
    return line;
  }
  const Line line = lineFrames.StepToItsEnd(told.tutorial);
  DrawTheFloor(floor, floors);
  return line;
}

// The lines timed, each told on the error stream, what their frames made, and the floor drawn beside them.
struct Tally {
  Series times, floors;
  std::vector<double> each;
  std::optional<FloorPicture> floor;
  double longestWait = 0;
  Made first, hint;
  std::pair<double, std::string> slowest;

  size_t Count() const { return times.Count(); }

  void Add(const Line& line, std::string at) {
    const LineFrame& frame = line.longest;
    fmt::print(stderr,
               "  {}: {:.1f} ms, {:.1f} of them before drawing, {:.1f} waiting for the workers; its first frame laid "
               "out {} texts and rasterised {} glyphs, the hint's {} and {}\n",
               at, frame.ms, frame.beforeDrawingMs, frame.waitingMs, line.first.layouts, line.first.glyphs,
               line.hint.layouts, line.hint.glyphs);
    times.Add(frame.ms);
    each.push_back(frame.ms);
    longestWait = std::max(longestWait, frame.waitingMs);
    first = {std::max(first.layouts, line.first.layouts), std::max(first.glyphs, line.first.glyphs)};
    hint = {std::max(hint.layouts, line.hint.layouts), std::max(hint.glyphs, line.hint.glyphs)};
    slowest = std::max(slowest, {frame.ms, std::move(at)});
  }

  void Report(const std::string& name, const std::string& overFloor) const {
    fmt::print("{}_slowest {}\n", name, slowest.second);
    ::Report(name + "_waiting_ms_max", longestWait);
    // Counts, not times: what the game left for a line's first frame and the hint's frame to make, where it rested.
    ::Report(name + "_first_frame_layouts_max", static_cast<double>(first.layouts));
    ::Report(name + "_first_frame_glyphs_max", static_cast<double>(first.glyphs));
    ::Report(name + "_hint_frame_layouts_max", static_cast<double>(hint.layouts));
    ::Report(name + "_hint_frame_glyphs_max", static_cast<double>(hint.glyphs));
    if (floors.Count() == 0) return;
    ::Report(name == "lesson_line" ? "lesson_floor_ms" : name + "_floor_ms", floors);
    ::Report(overFloor,
             static_cast<double>(std::ranges::count_if(each, [&](double ms) { return ms > floors.Median(); })));
  }
};

// A line of the lessons that the lobby's pass tells right after another, as a quick player meets it, where the lines
// above are timed after a rest. The first is timed from the frame in which the pass begins it, as the lobby's queue
// ends, with every frame drawn from the bot's last move on; for the second, every eighth frame is drawn until the
// first one's line shows, and then every frame, as the player looks at each and taps her way to the second, whose
// frames from the one in which the pass begins it are the line's.
Line QuickLineAsItShows(const QuickLessonsMet& told, bool second, const Look& look, std::optional<FloorPicture>& floor,
                        Series& floors) {
  constexpr int kFramesPerPictureBefore = 8;
  const std::string lesson = second ? told.second : told.first;
  int frames = 0;
  const TemporaryFolder folder;
  DrivenGame game{{.dataFolder = folder.Path()}};
  const Connection drawing = game.afterFrame.Add([&] {
    if (++frames % kFramesPerPictureBefore == 0) DrawOffscreen();
  });
  StartAt(game, told.level);
  for (const char* each : {told.first, told.second}) AsNotYetHad(*LessonRecord(each));
  Zoq::Copy()->ChangeLanguage(look.language);
  Screen::Resize(look.width, look.height);
  Play(game, fmt::format("play-to {}", told.level + 1));
  constexpr int kFramesToShow = 3600;
  if (second) {
    for (int frame = 0; G::tutorialService->ActiveTutorial != told.first || !Shown("Dialog"); ++frame) {
      if (frame == kFramesToShow) throw DriveError(fmt::format("the line of the lesson {} never showed", told.first));
      game.Step();
    }
  }
  drawing.Disconnect();
  FrameTimer timer(game, lesson);
  LineFrames line(timer);
  if (second) {
    QuickTaps taps(told.first);
    TapTheWayTo(lesson, fmt::format("after {}", told.first), [&] { taps.Tap(); }, false, timer, line);
  } else {
    TapTheWayTo(lesson, "by the pass", [] {}, false, timer, line);
  }
  const Line timed = line.StepToItsEnd(lesson);
  DrawTheFloor(floor, floors);
  return timed;
}

}  // namespace

void MeasureLessonLines(const std::string& only, const std::string& through) {
  constexpr Look kLooks[] = {
      {2436, 1125, LangSupport::EN}, {2436, 1125, LangSupport::FR}, {2436, 1125, LangSupport::JA},
      {1218, 562, LangSupport::EN},  {1218, 562, LangSupport::FR},  {1218, 562, LangSupport::JA},
      {1024, 768, LangSupport::EN},  {1024, 768, LangSupport::FR},  {1024, 768, LangSupport::JA}};
  Series overWindows, inLobby;
  Tally lines;
  std::vector<LessonMet> lessons(std::begin(kWindowLessonsMet), std::end(kWindowLessonsMet));
  // The spa rating's lesson waits for a rating that only its test gives the lobby.
  std::ranges::copy_if(kLobbyLessonsMet, std::back_inserter(lessons),
                       [](const LessonMet& met) { return std::string_view(met.tutorial) != "spa_rank"; });
  // A span runs from the first lesson of the one name to the first of the other after it, so that a line can be timed
  // in a process that has told the lines before it, as the whole list tells them.
  if (!through.empty()) {
    const auto named = [](const std::string& name) {
      return [&name](const LessonMet& met) { return name == met.tutorial; };
    };
    const auto first = std::ranges::find_if(lessons, named(only));
    const auto last = std::find_if(first, lessons.end(), named(through));
    if (last == lessons.end()) throw DriveError(fmt::format("no lesson {} follows a lesson {}", through, only));
    lessons = {first, last + 1};
  }
  for (const LessonMet& told : lessons) {
    if (!only.empty() && through.empty() && only != told.tutorial) continue;
    const bool lobby = told.place == LessonPlace::Lobby;
    for (const Look& look : kLooks) {
      DrivenGame::MakeRepeatable(1, DayToMeet(told));
      const Line line = LongestFrameAsItShows(told, look, lines.floor, lines.floors);
      (lobby ? inLobby : overWindows).Add(line.longest.ms);
      lines.Add(line, fmt::format("{} {} at {}x{} in language {}", lobby ? "lobby" : "window", told.tutorial,
                                  look.width, look.height, static_cast<int>(look.language)));
    }
  }
  if (overWindows.Count() > 0) {
    Report("lesson_line_window_ms", overWindows);
    Report("lesson_line_window_ms_max", overWindows.Max());
  }
  if (inLobby.Count() > 0) {
    Report("lesson_line_lobby_ms", inLobby);
    Report("lesson_line_lobby_ms_max", inLobby.Max());
  }
  lines.Report("lesson_line", "lesson_lines_over_floor");
  // The lines told right after another, beside those told after a rest, with floors of their own.
  if (!through.empty()) return;
  Tally quick;
  for (const QuickLessonsMet& told : kQuickLessonsMet) {
    if (!only.empty() && only != told.first && only != told.second) continue;
    for (const bool second : {false, true}) {
      const std::string as = second ? fmt::format("{} right after {}", told.second, told.first)
                                    : fmt::format("{} after level {}", told.first, told.level);
      for (const Look& look : kLooks) {
        DrivenGame::MakeRepeatable(1);
        const Line line = QuickLineAsItShows(told, second, look, quick.floor, quick.floors);
        quick.Add(line, fmt::format("lobby {} at {}x{} in language {}", as, look.width, look.height,
                                    static_cast<int>(look.language)));
      }
    }
  }
  if (quick.Count() > 0) {
    Report("lesson_quick_line_ms", quick.times);
    Report("lesson_quick_line_ms_max", quick.times.Max());
    quick.Report("lesson_quick_line", "lesson_quick_lines_over_floor");
  }
}
