#include "bench/measures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "bench/floor.h"
#include "bench/measuring.h"
#include "data/db/spawn_rows.h"
#include "drive/bot.h"
#include "drive/script.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "meta/saga/saga_map_service.h"
#include "platform/storage/temporary_folder.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/hub/ui_popup.h"

namespace {

constexpr int kEarlyLevel = 10, kLateLevel = 780;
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

double LobbyFrameMs(DrivenGame& game) {
  constexpr size_t kFrames = 200;
  Series frames;
  while (frames.Count() < kFrames) {
    frames.Time([&] {
      game.Step();
      DrawOffscreen();
    });
  }
  return frames.Median();
}

void MeasureBootInNewProcess(const std::filesystem::path& dataFolder) {
  const char* arguments[] = {"spa-bench", "--boot", dataFolder.c_str(), nullptr};
  pid_t child = 0;
  int status = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ);
  if (status == 0) waitpid(child, &status, 0);
  if (status != 0) throw DriveError("the boot could not be measured");
}

}  // namespace

void MeasureCrowdedLevel() {
  constexpr int kFramesPerPicture = 10;
  const int level = MostCrowdedLevel();
  Session session(level);
  Series logic, pictures, drawCalls;
  double frameStart = 0;
  session.game.beforeFrame.Add([&] { frameStart = ThreadMs(); });
  session.game.afterFrame.Add([&] {
    if (!IsLevelRunning()) return;
    logic.Add(ThreadMs() - frameStart);
    if (logic.Count() % kFramesPerPicture == 0) pictures.Time([&] { drawCalls.Add(DrawOffscreen()); });
  });
  PlayTo(session.game, level + 1);

  Report("logic_ms_median", logic.Median());
  Report("logic_ms_p99", logic.Percentile(0.99));
  Report("draw_calls", drawCalls.Max());
  Report("frame_ms_median", pictures.Median());
  Report("floor_ms", MeasureFloorMs(Screen::kDefaultWidth, Screen::kDefaultHeight));
}

// The monkey finds the windows. A frame counts for each window that is opening in it, and the slowest window is named,
// so that the figure can be traced. Between openings every few frames are drawn too, as the game draws them all, so
// that an opening is not charged with what the screens before it left to rasterise; drawing every one would take ten
// minutes.
void MeasureWindows() {
  constexpr int kFramesPerPictureBetweenOpenings = 8;
  Session session(kLateLevel);
  DrawOffscreen();
  std::map<std::string, double> slowestFrame;
  std::set<std::string> opened;
  int frames = 0;
  double frameStart = 0;
  session.game.beforeFrame.Add([&] { frameStart = ThreadMs(); });
  session.game.afterFrame.Add([&] {
    const double logicMs = ThreadMs() - frameStart;
    std::vector<Ref<UIPopup>> opening;
    for (const auto& window : Scene::FindAll<UIPopup>()) {
      if (!opened.contains(window->Owner()->name)) opening.push_back(window);
    }
    if (opening.empty() && ++frames % kFramesPerPictureBetweenOpenings != 0) return;
    const double drawingStart = ThreadMs();
    DrawOffscreen();
    const double frameMs = logicMs + ThreadMs() - drawingStart;
    for (const auto& window : opening) {
      double& slowest = slowestFrame[window->Owner()->name];
      slowest = std::max(slowest, frameMs);
      if (!window->isAnimating) opened.insert(window->Owner()->name);
    }
  });
  std::istringstream script("monkey 2000");
  Script(session.game, 1).Run(script, "windows");
  if (slowestFrame.empty()) throw DriveError("no window opened");
  std::vector<std::pair<std::string, double>> windows(slowestFrame.begin(), slowestFrame.end());
  std::ranges::sort(windows, std::greater{}, [](const auto& window) { return window.second; });
  for (const auto& [name, ms] : windows) fmt::print(stderr, "  {:.4g} ms  {}\n", ms, name);
  Report("window_open_ms_max", windows.front().second);
  fmt::print("window_open_slowest {}\n", windows.front().first);
}

void MeasureLateGame() {
  constexpr size_t kSaves = 100;
  const double earlyMs = [] {
    Session early(kEarlyLevel);
    return LobbyFrameMs(early.game);
  }();

  Session late(kLateLevel);
  Report("late_game_ratio", LobbyFrameMs(late.game) / earlyMs);

  Series saves;
  while (saves.Count() < kSaves) saves.Time([] { G::Save(false); });
  Report("save_ms", saves.Median());

  const double loadStart = ProcessMs();
  late.EnterLevel(kLateLevel);
  Report("level_load_ms", ProcessMs() - loadStart);

  late.game.Quit();
  MeasureBootInNewProcess(late.folder.Path());
}

void MeasureBoot(const std::filesystem::path& dataFolder) {
  DrivenGame game({.dataFolder = dataFolder});
  game.Boot();
  game.WaitUntilReady();
  Report("boot_ms", ProcessMs());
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
