#include "bench/measures.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "app/g.h"
#include "app/rate_us_handler.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "bench/floor.h"
#include "bench/measuring.h"
#include "bench/window_openings.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/shop/shop_opening.h"
#include "data/db/saga_rows.h"
#include "data/db/spawn_rows.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/script.h"
#include "drive/start_at.h"
#include "drive/template_parts.h"
#include "engine/content/bundle.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "engine/motion/animator.h"
#include "engine/ui/screen_space.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/chapter_reward_window.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_open_source.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "platform/storage/temporary_folder.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/hud_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/force_quit_popup.h"
#include "ui/popups/generic_reward_handler.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/results/level_finished_window.h"

namespace {

constexpr float kSecondsToSettle = 5;

// A player who stands before a level.
struct Session {
  explicit Session(int level) {
    StartAt(game, level);
    game.Wait(kSecondsToSettle);
  }

  void Finish(Task<> load) {
    if (!game.WaitUntil([&] { return load.IsDone(); })) throw DriveError("a load did not end");
    load.Result();
  }
  void EnterLevel(int level) {
    Finish(G::sceneLoader->LoadLevel(G::sagaMapService->ConvertToLevelInfoData(level - 1)));
  }

  const TemporaryFolder folder;
  DrivenGame game{{.dataFolder = folder.Path()}};
};

bool IsLevelRunning() {
  return G::sceneLoader->StageType == StageType::Level && G::levelProgress->LevelState == LevelState::Running;
}

int MostCrowdedLevel() {
  const Session session(kEarlyLevel);
  std::pair<size_t, int> most;
  for (int index = 0; index < G::locationSequenceData->GetMaxLevelAmount(); ++index) {
    const auto spawns = G::levelDataService->GetSpawnConfigs(G::sagaMapService->ConvertToLevelInfoData(index), false);
    if (spawns) most = std::max(most, {spawns->customers.size(), index + 1});
  }
  return most.second;
}

// A frame as the player waits for it: its steps and its picture, on the wall clock.
double LobbyFrameWallMs(DrivenGame& game) {
  const double start = WallMs();
  game.Step();
  DrawOffscreen();
  return WallMs() - start;
}

double LobbyFrameMs(DrivenGame& game) {
  constexpr size_t kFrames = 200;
  Series frames;
  while (frames.Count() < kFrames) frames.Add(LobbyFrameWallMs(game));
  return frames.Median();
}

// The lobby's frames while it saves, each save in the frame of the game's own 20-second save and after a change to
// the record, as a player's move would make one: a record that stands as it was written has nothing to write. Each
// save adds the worst of its frame and the few after it, where a write finished off the frame may still cost one.
void AddSavingFrames(DrivenGame& game, int saves, Series& worstFrames) {
  constexpr int kFramesAfterEachSave = 3;
  for (int save = 0; save < saves; ++save) {
    ++G::userData->lastPlayedTime;
    G::dtSaveBuff = G::SAVE_FREQUENCY_SECONDS;
    double worst = 0;
    for (int frame = 0; frame <= kFramesAfterEachSave; ++frame) worst = std::max(worst, LobbyFrameWallMs(game));
    worstFrames.Add(worst);
  }
}

}  // namespace

// The floor is drawn right after each picture of the level, so that the two share the machine's busy and quiet moments
// and their ratio holds on a machine where other work runs.
void MeasureCrowdedLevel() {
  constexpr int kFramesPerPicture = 10;
  const int level = MostCrowdedLevel();
  Session session(level);
  std::optional<FloorPicture> floor;  // once the first picture has made the GL context
  Series logic, pictures, floors, ratios, drawCalls, keptProcessor, switchedOut;
  double frameStart = 0, wallStart = 0, firstWall = 0;
  long switchesBefore = 0;
  session.game.beforeFrame.Add([&] {
    switchesBefore = TimesSwitchedOut();
    frameStart = ThreadMs();
    wallStart = WallMs();
  });
  session.game.afterFrame.Add([&] {
    if (!IsLevelRunning()) return;
    logic.Add(ThreadMs() - frameStart);
    (TimesSwitchedOut() == switchesBefore ? keptProcessor : switchedOut).Add(logic.Last());
    if (logic.Count() == 1) firstWall = wallStart;
    if (logic.Last() > SlowMs()) {
      fmt::print(stderr, "slow logic frame from {:.6f} to {:.6f} s: {:.3f} ms\n", wallStart / 1e3, WallMs() / 1e3,
                 logic.Last());
    }
    if (logic.Count() % kFramesPerPicture != 0) return;
    const double pictureStart = WallMs();
    drawCalls.Add(DrawOffscreen());
    pictures.Add(WallMs() - pictureStart);
    if (!floor) floor.emplace(Screen::kDefaultWidth, Screen::kDefaultHeight);
    floors.Add(floor->DrawMs());
    ratios.Add(pictures.Last() / floors.Last());
  });
  PlayTo(session.game, level + 1);
  if (std::isfinite(SlowMs()))
    fmt::print(stderr, "level ran from {:.6f} to {:.6f} s\n", firstWall / 1e3, WallMs() / 1e3);

  Report("logic_ms_median", logic);
  Report("logic_ms_p99", logic.Percentile(0.99));
  // The machine's share in those figures: frames that another program's work took the processor from in their midst.
  fmt::print(stderr,
             "  logic frames switched out: {} of {}, median {:.3f} ms against {:.3f}, p99 {:.3f} against {:.3f}\n",
             switchedOut.Count(), logic.Count(), switchedOut.Count() ? switchedOut.Median() : 0, keptProcessor.Median(),
             switchedOut.Count() ? switchedOut.Percentile(0.99) : 0, keptProcessor.Percentile(0.99));
  Report("draw_calls", drawCalls.Max());
  Report("frame_ms_median", pictures);
  Report("floor_ms", floors);
  Report("frame_floor_ratio", ratios);
}

// A frame counts for each window that is opening in it, and the slowest window is named, so that the figure can be
// traced. Between openings every few frames are drawn too, as the game draws them all, so that an opening is not
// charged with what the screens before it left to rasterise; drawing every one would take ten minutes. Each window
// is opened for the first time in each of a few rounds of fresh games, and its figure is the median of its rounds.
class WindowWatch {
 public:
  void Follow(DrivenGame& game) {
    DrawOffscreen();
    game.beforeFrame.Add([this] {
      frameStart_ = ThreadMs();
      wallStart_ = WallMs();
    });
    game.afterFrame.Add([this] { AfterFrame(); });
  }
  bool HasOpened(const std::string& window) const { return opened_.contains(window); }
  // Work done between frames, as a call that opens a window, belongs to the frame after it, as it would in the game.
  void Charge(double ms) { chargedMs_ += ms; }
  // Every window opens for the first time again.
  void NextRound() {
    for (const auto& [window, ms] : slowestFrame_) openings_[window].Add(ms);
    slowestFrame_.clear();
    opened_.clear();
  }
  // Each window's slowest frame, one a round.
  const std::map<std::string, Series>& Openings() const { return openings_; }

 private:
  struct Opening {
    std::string name;
    bool opening = false;
  };

  // The result windows are windows to the player without being popups; each rests open once its animator does.
  static std::vector<Opening> WindowsOnShow() {
    std::vector<Opening> windows;
    for (const auto& window : Scene::FindAll<UIPopup>())
      windows.push_back({window->Owner()->name, window->isAnimating});
    for (const auto& result : Scene::FindAll<LevelFinishedWindow>()) {
      const auto animator = result->Owner()->GetComponent<Animator>();
      const bool rests =
          !animator || !animator->HasState("Active") || (animator->IsInState("Active") && !animator->IsInTransition());
      windows.push_back({result->Owner()->name, !rests});
    }
    return windows;
  }

  void AfterFrame() {
    constexpr int kFramesPerPictureBetweenOpenings = 8;
    const double logicMs = ThreadMs() - frameStart_ + std::exchange(chargedMs_, 0);
    std::vector<Opening> opening;
    for (auto& window : WindowsOnShow()) {
      if (!opened_.contains(window.name)) opening.push_back(std::move(window));
    }
    if (opening.empty() && ++frames_ % kFramesPerPictureBetweenOpenings != 0) return;
    const double drawingStart = ThreadMs();
    DrawOffscreen();
    const double frameMs = logicMs + ThreadMs() - drawingStart;
    if (frameMs > slowFrameMs_) {
      for (const auto& window : opening) {
        fmt::print(stderr, "slow frame {} from {:.6f} to {:.6f} s: {:.2f} ms, {:.2f} of them before drawing\n",
                   window.name, wallStart_ / 1e3, WallMs() / 1e3, frameMs, logicMs);
      }
    }
    for (const auto& window : opening) {
      double& slowest = slowestFrame_[window.name];
      slowest = std::max(slowest, frameMs);
      if (window.opening) continue;
      opened_.insert(window.name);
      if (!shots_.empty() && !openings_.contains(window.name)) SaveScreenshot(shots_ / (window.name + ".png"));
    }
  }

  std::map<std::string, double> slowestFrame_;
  std::map<std::string, Series> openings_;
  std::set<std::string> opened_;
  int frames_ = 0;
  double frameStart_ = 0, wallStart_ = 0, chargedMs_ = 0;
  const double slowFrameMs_ = SlowMs();
  // SPA_BENCH_SHOTS names a folder for a picture of each window as it first rests open, to compare the look of two
  // builds; taking them costs time, so the figures of such a run are no measure.
  const std::filesystem::path shots_ = [] {
    const char* folder = std::getenv("SPA_BENCH_SHOTS");
    return std::filesystem::path(folder ? folder : "");
  }();
};

// Closes every open popup at once, without the steps of its own close button.
void CloseWindows(DrivenGame& game) {
  constexpr float kClosingSeconds = 5;
  std::vector<Ref<UIPopup>> popups = G::popupHandler->OpenPopups();
  for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) Detach((*popup)->Hide());
  // The start's own popups keep a queue of their own, apart from the windows: the next one waits behind each.
  const auto frameworkQueued = [] {
    return std::ranges::any_of(std::array{PopupState::Loading, PopupState::NoInternet, PopupState::General},
                               [](PopupState state) { return G::ui->PopupQueueContains(state); });
  };
  while (frameworkQueued()) G::ui->PopPopup();
  game.WaitUntil([] { return !G::popupHandler->HasAnyOpenPopups() && !G::ui->CurrentPopup(); }, kClosingSeconds);
  game.Wait(1);
}

// What a player does to reach windows, in the driver's commands; each runs on a fresh lobby at the late level.
constexpr std::string_view kPaths[] = {
    R"(until playButton
tap settingsButton
until Settings
wait 1
tap changeLangButton
until ChooseLanguagePopup
wait 1
tap ChooseLanguagePopup/closeButton
until-gone ChooseLanguagePopup
tap supportButton
until SupportWindow
wait 1
tap SupportWindow/close
until-gone SupportWindow
tap deleteAccountButton
until GenericPopup
wait 1
tap GenericPopup/noButton
until-gone GenericPopup
tap Settings/closeButton
until-gone Settings
tap infoButton
until EnergyInfo
wait 1
tap EnergyInfo/closeButton
until-gone EnergyInfo
tap shopButton
until ShopWindow
wait 2
tap seeMore
wait 2
tap TabGems
wait 1
tap _shopButtons
wait 1
tap "Buy"
until PurchaseSuccess
wait 2
tap PurchaseSuccess/closeButton
until-gone PurchaseSuccess
)",
    R"(until playButton
tap playButton
until PreLevelWindowAdapter
wait 1
tap BoosterInfoButton
until BoosterInfo
wait 1
tap BoosterInfo/closeButton
until-gone BoosterInfo
tap PreLevelWindowAdapter/playButton
until LevelIntro
tap LevelIntro
wait 5
tap PauseButton/button
wait 2
tap lobbyButton
until AboutToLose
wait 2
)",
};

// The monkey finds some windows in the first round, and then the paths, a won level and the direct openings the
// rest, in every round. Those that still did not open are listed, as are the window templates that never opened.
// SPA_BENCH_WINDOWS names, with commas between, the only windows to open, by the calls that open them: a run to
// profile a few slow openings need not wait for the random inputs, the paths and the won level.
std::set<std::string> OnlyWindows() {
  std::set<std::string> names;
  std::istringstream list(std::getenv("SPA_BENCH_WINDOWS") ? std::getenv("SPA_BENCH_WINDOWS") : "");
  for (std::string name; std::getline(list, name, ',');) {
    if (!name.empty()) names.insert(name);
  }
  return names;
}

void MeasureWindows() {
  constexpr int kRounds = 3;
  const std::set<std::string> only = OnlyWindows();
  WindowWatch watch;
  std::optional<Session> session;
  int lobbyLevel = kLateLevel;
  const auto freshLobby = [&](int level) {
    lobbyLevel = level;
    session.reset();
    session.emplace(level);
    watch.Follow(session->game);
  };
  std::set<std::string> missed;
  for (int round = 0; round < kRounds; ++round) {
    if (round == 0 && only.empty()) {
      freshLobby(kLateLevel);
      std::istringstream monkey("monkey 2000");
      Script(session->game, 1).Run(monkey, "windows");
    }
    for (const std::string_view path : kPaths) {
      if (!only.empty()) break;
      freshLobby(kLateLevel);
      std::istringstream script{std::string(path)};
      Script(session->game, 1).Run(script, "window path");
    }
    // A bot wins the late level, for the result windows; a run that names Victory opens it so, as the full run does.
    if (only.empty() || only.contains("Victory")) {
      freshLobby(kLateLevel);
      PlayTo(session->game, kLateLevel + 1);
    }

    freshLobby(kLateLevel);
    bool inLevel = false;
    for (const auto& [level, window, open, opensInLevel] : DirectOpenings()) {
      if (watch.HasOpened(window) || (!only.empty() && !only.contains(window))) continue;
      if (level != lobbyLevel || inLevel || opensInLevel) freshLobby(level);
      inLevel = opensInLevel;
      try {
        if (inLevel) {
          session->EnterLevel(level);
          session->game.Wait(kSecondsToSettle);
          CloseWindows(session->game);
        }
        const double openStart = ThreadMs(), openWallStart = WallMs();
        open();
        const double openMs = ThreadMs() - openStart;
        watch.Charge(openMs);
        // The call runs between frames, outside the span of the frame it is charged to.
        if (openMs > SlowMs()) {
          fmt::print(stderr, "slow call {} from {:.6f} to {:.6f} s: {:.2f} ms\n", window, openWallStart / 1e3,
                     WallMs() / 1e3, openMs);
        }
        constexpr float kOpeningSeconds = 10;
        session->game.WaitUntil([&] { return watch.HasOpened(window); }, kOpeningSeconds);
        CloseWindows(session->game);
      } catch (const std::exception& error) {
        if (round == 0) fmt::print(stderr, "  {} did not open cleanly: {}\n", window, error.what());
        freshLobby(kLateLevel);
      }
      if (!watch.HasOpened(window)) missed.insert(window);
    }
    watch.NextRound();
  }

  const auto& openings = watch.Openings();
  if (openings.empty()) throw DriveError("no window opened");
  std::vector<std::pair<std::string, const Series*>> windows;
  for (const auto& [name, series] : openings) windows.emplace_back(name, &series);
  std::ranges::sort(windows, std::greater{}, [](const auto& window) { return window.second->Median(); });
  for (const auto& [name, series] : windows) {
    fmt::print(stderr, "  {:.4g} ms \u00b1{:.2g} ({} rounds)  {}\n", series->Median(), series->Spread(),
               series->Count(), name);
  }
  std::erase_if(missed, [&](const std::string& window) { return openings.contains(window); });
  if (!missed.empty()) fmt::print(stderr, "  did not open: {}\n", fmt::join(missed, " "));
  if (only.empty()) {
    fmt::print(stderr, "  never opened: {}\n",
               fmt::join(WindowTemplatesNot([&](const std::string& name) { return openings.contains(name); }), " "));
  }
  Report("window_open_ms_max", *windows.front().second);
  fmt::print("window_open_slowest {}\n", windows.front().first);
  fmt::print("window_open_count {}\n", windows.size());
}

namespace {

// The lobby's badges that show, by name.
std::vector<std::string> ShownBadges() {
  std::vector<std::string> names;
  for (const auto& badge : Scene::FindAll<HUDView>()) {
    if (badge->Owner()->ActiveInHierarchy()) names.push_back(badge->Owner()->name);
  }
  return names;
}

}  // namespace

// The early and the late lobby take turns, many times over, so that a busy moment of the machine weighs on both sides
// of a ratio alike; each turn's ratio is a sample. Only one game runs at a time, so each turn boots its lobby anew.
// Each side goes first in every other turn, so that neither always follows the other's teardown and saves.
void MeasureLateGame() {
  constexpr int kTurns = 16, kBoots = 5, kSavesPerTurn = 7;
  Series ratios, badges, saves, savingFrames;
  const auto earlyLobbyMs = [] {
    Session early(kEarlyLevel);
    return LobbyFrameMs(early.game);
  };
  for (int turn = 0; turn < kTurns; ++turn) {
    const bool earlyFirst = turn % 2 == 0;
    double earlyMs = earlyFirst ? earlyLobbyMs() : 0;
    std::optional<Session> late(std::in_place, kLateLevel);
    const double lateMs = LobbyFrameMs(late->game);
    badges.Add(static_cast<double>(G::lobbyUI->MapCovers().size()));
    if (turn == 0) fmt::print(stderr, "  late lobby's badges: {}\n", fmt::join(ShownBadges(), " "));
    // The saves are spread over the turns, as the ratio's samples are. Each changes the record, as a player's move
    // would: a record that stands as it was written has nothing to write.
    for (int save = 0; save < kSavesPerTurn; ++save) {
      ++G::userData->lastPlayedTime;
      saves.Time([] { G::Save(false); });
    }
    AddSavingFrames(late->game, kSavesPerTurn, savingFrames);
    late.reset();
    if (!earlyFirst) earlyMs = earlyLobbyMs();
    ratios.Add(lateMs / earlyMs);
  }
  Report("late_game_ratio", ratios);
  // The late lobby's frames count the badges that tick there, the offers' and the events' countdowns among them.
  Report("late_lobby_badges", badges.Median());
  Report("save_ms", saves);
  Report("lobby_saving_frame_ms_max", savingFrames);

  Session late(kLateLevel);

  // A level loads from a cold start in each new process, as a player's first level of the day does.
  late.game.Quit();
  auto started = RunInNewProcesses(kBoots, {"--boot", late.folder.Path().string()});
  Report("level_load_ms", started["level_load_ms"]);
  Report("boot_ms", started["boot_ms"]);
}

// The main thread's share is split at the drawing; neither side counts the software rasteriser's own threads.
void MeasureLobby(int level, int frames, const std::string& lesson) {
  Session session(level);
  std::optional<Task<int>> told;
  if (!lesson.empty()) {
    told = G::tutorialService->ShowTutorial(LessonRecord(lesson));
    if (!session.game.WaitUntil([] {
          const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
          return dialog && ScreenSpace::IsVisible(dialog);
        }))
      throw DriveError("the lesson's speaker never spoke");
  }
  Series wall, logic, drawing;
  for (int frame = 0; frame < frames; ++frame) {
    const double wallStart = WallMs(), logicStart = ThreadMs();
    session.game.Step();
    const double drawingStart = ThreadMs();
    DrawOffscreen();
    drawing.Add(ThreadMs() - drawingStart);
    logic.Add(drawingStart - logicStart);
    wall.Add(WallMs() - wallStart);
  }
  Report("lobby_frame_ms", wall);
  Report("lobby_logic_ms", logic);
  Report("lobby_logic_ms_max", logic.Max());
  Report("lobby_drawing_ms", drawing);
}

void MeasureBoot(const std::filesystem::path& dataFolder) {
  DrivenGame game({.dataFolder = dataFolder});
  game.Boot();
  game.WaitUntilReady();
  Report("boot_ms", ProcessMs());
  game.Wait(kSecondsToSettle);
  const double loadStart = ProcessMs();
  Task<> load = G::sceneLoader->LoadLevel(G::sagaMapService->ConvertToLevelInfoData(kLateLevel - 1));
  if (!game.WaitUntil([&] { return load.IsDone(); })) throw DriveError("the level did not load");
  load.Result();
  Report("level_load_ms", ProcessMs() - loadStart);
}

void MeasureMemory() {
  constexpr int kWarmRounds = 10, kRounds = 100;
  Session session(kLateLevel);
  double warmMegabytes = 0;
  for (int round = 1; round <= kRounds; ++round) {
    session.EnterLevel(kLateLevel);
    session.game.Wait(kSecondsToSettle);
    DrawOffscreen();
    F::LevelAbandoned();
    session.Finish(G::sceneLoader->GoToLobby(true, false));
    DrawOffscreen();
    if (round == kWarmRounds) warmMegabytes = ResidentMegabytes();
  }
  Report("rss_mb", ResidentMegabytes());
  Report("rss_growth_percent", (ResidentMegabytes() / warmMegabytes - 1) * 100);
}

// Into the home's newest room and back to the lobby, the first time and then as a round trip that must not grow.
void MeasureHomeDecor() {
  constexpr int kWarmRounds = 2, kRounds = 20;
  Session session(kLateLevel);
  HomeDecorManager::Data().unlocked = true;
  HomeDecorManager::Data().freeStarsGiven = true;
  if (!session.game.WaitUntil([] { return G::homeDecorManager->assetsReady; })) throw DriveError("no home content");
  const auto enter = [&] {
    session.Finish(G::sceneLoader->LoadHomeDecor(HomeDecorManager::Data().lastUnlockedHouseInfo));
  };
  const auto leave = [&] { session.Finish(G::sceneLoader->GoToLobby(true, false)); };
  double start = ProcessMs();
  enter();
  Report("home_enter_ms", ProcessMs() - start);
  session.game.Wait(kSecondsToSettle);
  start = ProcessMs();
  leave();
  Report("home_leave_ms", ProcessMs() - start);
  double warmMegabytes = 0;
  for (int round = 1; round <= kRounds; ++round) {
    enter();
    DrawOffscreen();
    leave();
    DrawOffscreen();
    if (round == kWarmRounds) warmMegabytes = ResidentMegabytes();
  }
  Report("home_rss_growth_percent", (ResidentMegabytes() / warmMegabytes - 1) * 100);
}
