#include "drive/driven_game.h"

#include <thread>

#include "app/g.h"
#include "app/no_room_screen.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "drive/template_parts.h"
#include "engine/content/bundle.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "engine/host/screenshot.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/sdk/advert_kit.h"
#include "platform/store/store.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/alerts/fade_screen.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/ui_window.h"
#include "ui/results/level_finished_window.h"

namespace {

// Longer than the slowest wait that the game makes by design: a server call that hangs is tried four times, for
// 15 s each, with pauses of 1, 2 and 4 s between the tries, before the player is offered to retry.
constexpr float kStallSeconds = 90;
constexpr int kDragFrames = 12;

}  // namespace

DrivenGame::DrivenGame(Game::Options options, std::filesystem::path shotsFolder)
    : options_(std::move(options)), shotsFolder_(std::move(shotsFolder)) {}

void DrivenGame::MakeRepeatable(uint64_t seed, DateTime start) {
  WallClock::UseVirtualTime(start);
  Random::Seed(seed);
  setenv("LC_ALL", "C", 1);
}

void DrivenGame::Boot() {
  Quit();
  blockedSeconds_ = 0;
  game_.emplace(options_);
  ++boots_;
  if (G::asset) G::asset->assetMissing.Add([](const std::string& what) { Log::Error("Missing {}", what); });
  Application::RestartRequested().Add([this] { restartRequested_ = true; });
}

void DrivenGame::Step() {
  // Answers from another process take real time, which virtual time must not outrun.
  if (!options_.serverUrl.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  beforeFrame();
  Frame::Step(kFrameSeconds);
  afterFrame();
  // A game that asks to be closed, as after the player has left their account, or to be started again, is opened
  // again as a player would.
  if (Host::IsQuitRequested() || std::exchange(restartRequested_, false)) Boot();
  if (const auto errors = Log::TakeErrors(); !errors.empty())
    throw DriveError("the game logged an error: " + errors[0]);
  WatchForStall();
  if (WatchesWindows()) ShootNewWindows();
}

void DrivenGame::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool DrivenGame::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

void DrivenGame::WaitUntilReady() {
  if (!WaitUntil([] { return G::gameReady; })) throw DriveError("the game did not finish starting");
}

// A popup that offers a retry stands above the splash, and is something to tap.
const char* DrivenGame::WhatBlocksInput() const {
  // A game that could not start shows its one screen, and nothing of it blocks that.
  if (!G::uiRoot) return nullptr;
  const UIRoot& ui = *G::uiRoot;
  const bool asksToQuit = ui.forceQuitPopup.IsOpen();
  // The store's sheet and an advert stand above whatever the game blocked, as a phone's do.
  if (ui.NoInternetUI.IsOpen() || ui.ForceUpdateUI.IsOpen() || asksToQuit || Store::IsAsking() ||
      AdvertKit::IsShowing())
    return nullptr;
  if (!G::gameReady) return "the start-up";
  if (G::sceneLoader->IsLoading) return "a scene load";
  if (ui.TouchBlocker.IsOpen()) return "the touch blocker";
  if (ui.TouchBlockerPopup.IsOpen()) return "the popup touch blocker";
  if (ui.TouchBlockerTutorial.IsOpen()) return "the tutorial touch blocker";
  return nullptr;
}

bool DrivenGame::IsInputBlocked() const { return WhatBlocksInput() != nullptr; }

// Names what held the input, which is where a search for the cause starts.
void DrivenGame::WatchForStall() {
  const char* blocker = WhatBlocksInput();
  blockedSeconds_ = blocker ? blockedSeconds_ + kFrameSeconds : 0;
  if (blockedSeconds_ > kStallSeconds)
    throw DriveError(fmt::format("input has been blocked for {} s by {}", kStallSeconds, blocker));
}

void DrivenGame::Tap(Vec2 point) {
  Tap([point] { return point; });
}

void DrivenGame::Tap(const std::function<Vec2()>& target) {
  const Vec2 point = LocateAfterShots({target}).front();
  Input::InjectPointerDown(point);
  Input::InjectPointerUp(point);
  while (Input::HasPendingInput()) Step();
}

void DrivenGame::Drag(Vec2 from, Vec2 to) {
  Drag([from] { return from; }, [to] { return to; });
}

void DrivenGame::Drag(const std::function<Vec2()>& fromTarget, const std::function<Vec2()>& toTarget) {
  const std::vector<Vec2> points = LocateAfterShots({fromTarget, toTarget});
  const Vec2 from = points[0];
  const Vec2 to = points[1];
  Input::InjectPointerDown(from);
  Step();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::InjectPointerMove(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  Input::InjectPointerUp(to);
  while (Input::HasPendingInput()) Step();
}

void DrivenGame::Skip(double seconds) {
  Scene::Pause(true);
  Step();
  WallClock::Skip(TimeSpan::FromSeconds(seconds));
  Scene::Pause(false);
  Step();
}

// A window is open once its animator rests in its open state, or, without one, once its opening has ended. The result
// windows and the store's sheet are windows to the player without being UIWindows.
std::vector<DrivenGame::OpenWindow> DrivenGame::WindowsOnShow() const {
  std::vector<OpenWindow> windows;
  // A view of a scene that is still loading, or that the cream fade between scenes covers while it comes and goes, is
  // not yet on show; a popup over the loading screen is.
  for (const auto& screen : Scene::FindAll<NoRoomScreen>()) windows.push_back({screen->Owner()->name, false});
  if (!G::sceneLoader) return windows;
  const bool covered = G::sceneLoader->IsLoading || !Scene::FindAll<FadeScreen>().empty();
  const auto restsOpen = [](const SceneObject& root, bool opening) {
    const auto animator = root.GetComponent<Animator>();
    if (animator && animator->Controller() && animator->HasState("Active"))
      return animator->IsInState("Active") && !animator->IsInTransition();
    return !opening;
  };
  for (const auto& window : Scene::FindAll<UIWindow>()) {
    if (covered && !window.As<UIPopup>()) continue;
    const SceneObject& root = *window->Owner();
    windows.push_back({root.name, window->isAnimating || !restsOpen(root, window->isAnimating)});
  }
  for (const auto& result : Scene::FindAll<LevelFinishedWindow>()) {
    const SceneObject& root = *result->Owner();
    windows.push_back({root.name, !restsOpen(root, true)});
  }
  if (Store::IsAsking()) windows.push_back({"StoreSheet", false});
  if (!covered) LessonsOnShow(windows);
  return windows;
}

// A lesson's line is a window to the player too, pictured once as it rests with the hint to tap shown, or at once
// where its box takes no tap: Lesson_, the count of lines met before it, and the lesson that speaks or "level". Only
// for the pictures: a line rests while the lobby behind it may still move, as a badge's banner grows in.
void DrivenGame::LessonsOnShow(std::vector<OpenWindow>& windows) const {
  if (shotsFolder_.empty()) return;
  for (const auto& dialog : Scene::FindAll<DialogUI>()) {
    std::string line;
    for (const auto& text : dialog->Owner()->GetComponentsInChildren<Text>()) {
      if (text->Owner()->name == "Line" && ScreenSpace::IsVisible(text->Owner())) line += text->GetText();
    }
    if (line.empty()) continue;
    auto [named, isNew] = lessonLines_.try_emplace(line);
    if (isNew) {
      const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : "";
      named->second = fmt::format("Lesson_{:02}_{}", lessonLines_.size() - 1, lesson.empty() ? "level" : lesson);
    }
    const Ref<SceneObject> tapArea = dialog->Owner()->FindDescendant("tapArea");
    const Ref<SceneObject> hint = dialog->Owner()->FindDescendant("tapToContinue");
    const bool asksForATap = tapArea && tapArea->ActiveSelf();
    windows.push_back({named->second, asksForATap && !(hint && hint->ActiveInHierarchy())});
  }
}

// Parts of a window may still fade in after the window itself has opened, and a list may still settle: a window is
// pictured once it has been open for a moment.
bool DrivenGame::ShootNewWindows() {
  constexpr int kSettleFrames = 20;
  bool opening = false;
  std::map<std::string, int> stillOpen;
  for (const auto& [name, stillOpening] : WindowsOnShow()) {
    if (windowsSeen_.contains(name)) continue;
    const int frames = stillOpening ? 0 : framesOpen_[name] + 1;
    stillOpen[name] = frames;
    if (frames < kSettleFrames) {
      opening = true;
      continue;
    }
    Shoot(name);
  }
  framesOpen_ = std::move(stillOpen);
  return opening;
}

void DrivenGame::Shoot(const std::string& window) {
  windowsSeen_.insert(window);
  if (onWindowRested) onWindowRested(window);
  if (shotsFolder_.empty()) return;
  std::filesystem::create_directories(shotsFolder_);
  SaveScreenshot(shotsFolder_ / (window + ".png"));
}

// A tap may close a window in the frame that it appears in. With shots to take, the tap waits for a window that is
// still opening, for at most the time a window takes to open.
void DrivenGame::ShootBeforeInput() {
  if (!WatchesWindows()) return;
  constexpr float kOpeningSeconds = 2;
  // A lesson's hint to tap shows two seconds after its line, and its place is pictured a moment after.
  constexpr float kLessonSeconds = 2.5f;
  const bool lessonOnShow =
      std::ranges::any_of(WindowsOnShow(), [](const OpenWindow& window) { return window.name.starts_with("Lesson_"); });
  WaitUntil([this] { return !ShootNewWindows(); }, lessonOnShow ? kLessonSeconds : kOpeningSeconds);
  for (const auto& window : WindowsOnShow()) {
    if (!windowsSeen_.contains(window.name)) Shoot(window.name);
  }
}

// Looking for a target waits for it to come to rest, and a window may open meanwhile: it is pictured in its turn, and
// the targets looked for again, since the wait for it may have moved them. A few rounds settle any lobby.
std::vector<Vec2> DrivenGame::LocateAfterShots(const std::vector<std::function<Vec2()>>& targets) {
  constexpr int kRounds = 3;
  std::vector<Vec2> points;
  for (int round = 0; round < kRounds && (points.empty() || HasWindowsNotShot()); ++round) {
    ShootBeforeInput();
    points.clear();
    for (const auto& target : targets) points.push_back(target());
  }
  return points;
}

bool DrivenGame::HasWindowsNotShot() const {
  if (!WatchesWindows()) return false;
  return std::ranges::any_of(WindowsOnShow(),
                             [this](const OpenWindow& window) { return !windowsSeen_.contains(window.name); });
}

std::vector<std::string> DrivenGame::WindowsNeverOpened() const {
  return WindowTemplatesNot([this](const std::string& name) { return windowsSeen_.contains(name); });
}
