#include "drive/bot.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "data/save/user_data.h"
#include "drive/bot_move.h"
#include "drive/driven_game.h"
#include "drive/on_screen.h"
#include "engine/core/frame.h"
#include "meta/saga/saga_map_service.h"
#include "platform/sdk/advert_kit.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_progress.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"

namespace {

constexpr float kSecondsBetweenMoves = 1.0f / 3;
// A move that changed nothing leaves room for the next best meanwhile.
constexpr double kSecondsBeforeRepeat = 1.5;
constexpr double kSecondsWithoutResult = 600;
constexpr float kSecondsForResultToSave = 2;
constexpr int kLossesInARow = 5;

class Bot {
 public:
  explicit Bot(DrivenGame& game) : game_(game) {}

  void PlayTo(int level) {
    while (!HasReached(level)) PlayOneMove();
  }

  void PlayFor(float seconds) {
    for (float played = 0; played < seconds; played += kSecondsBetweenMoves) PlayOneMove();
  }

 private:
  void PlayOneMove() {
    if (!game_.IsInputBlocked()) MakeMove();
    game_.Wait(kSecondsBetweenMoves);
    ReportResults();
    if (Frame::RealTime() - lastResultTime_ > kSecondsWithoutResult) {
      throw DriveError("the bot is stuck at this screen:\n" + OnScreen::Describe());
    }
  }

  static const std::vector<LevelPlayedHistory>& History() { return G::userData->Progress.LevelPlayedHistories; }

  // With the last result dismissed, and any advert after it closed: in the lobby, or where an early level has led
  // straight on to the next.
  bool HasReached(int level) const {
    if (G::sagaMapService->GetMaxTotalUnlockedLevel() < level || game_.IsInputBlocked() || AdvertKit::IsShowing())
      return false;
    return G::sceneLoader->StageType != StageType::Level || G::levelProgress->LevelState != LevelState::Done;
  }

  // Back in the lobby, the queue shows what the last level earned, one claim after another, and ends by opening the
  // next level's window. A player watches rather than tap Play, which would leave the claims and the popups still
  // queued for a later visit: with nothing open to answer, the bot waits.
  static bool IsLobbyShowingItsQueue() {
    return G::sceneLoader->StageType == StageType::Lobby && G::lobbyQueue->queueActive &&
           !G::popupHandler->HasAnyOpenPopups() && !G::tutorialService->IsRunning();
  }

  void MakeMove() {
    const bool inLevel =
        G::sceneLoader->StageType == StageType::Level && G::levelProgress->LevelState == LevelState::Running;
    if (!inLevel && IsLobbyShowingItsQueue()) return;
    if (!inLevel && (TryFirstOf(UpgradeMoves()) || IsHeldByUpgrades())) return;
    if (!inLevel && TryFirstOf(HomeMoves())) return;
    if (!inLevel || !TryFirstOf(LevelMoves())) TryFirstOf(MenuMoves(inLevel));
  }

  bool TryFirstOf(const std::vector<BotMove>& moves) {
    std::erase_if(triedAt_, [](const auto& tried) { return Frame::RealTime() - tried.second > kSecondsBeforeRepeat; });
    for (const BotMove& move : moves) {
      if (!triedAt_.emplace(move.target, Frame::RealTime()).second) continue;
      move.dragTo ? game_.Drag(move.point, *move.dragTo) : game_.Tap(move.point);
      return true;
    }
    return false;
  }

  // How far past its goal the level got, which tells an easy win from a close one.
  static std::string Reach() {
    const auto winCondition = G::levelProgress ? G::levelDataService->CurrentWinCondition() : std::nullopt;
    if (!winCondition) return "";
    const auto [reached, goal] = G::levelProgress->GetObjectiveResultAndGoal(*winCondition);
    return goal > 0 ? fmt::format(" {:.2f}", static_cast<double>(reached) / goal) : "";
  }

  void ReportResults() {
    if (History().size() <= reported_) return;
    const LevelPlayedHistory result = History().back();
    reported_ = History().size();
    const std::string reach = Reach();
    game_.Wait(kSecondsForResultToSave);
    const int level = G::sagaMapService->ConvertToLevelIndex({result.location, result.level, result.subLevel}) + 1;
    fmt::print("level {} {}{}\n", level, result.levelPassed ? "won" : "lost", reach);
    std::fflush(stdout);

    lastResultTime_ = Frame::RealTime();
    losses_ = result.levelPassed ? 0 : losses_ + 1;
    if (losses_ >= kLossesInARow) throw DriveError(fmt::format("the bot cannot win level {}", level));
  }

  DrivenGame& game_;
  std::unordered_map<Ref<SceneObject>, double> triedAt_;
  size_t reported_ = History().size();
  double lastResultTime_ = Frame::RealTime();
  int losses_ = 0;
};

}  // namespace

void PlayTo(DrivenGame& game, int level) {
  game.WaitUntilReady();
  Bot(game).PlayTo(level);
}

void PlayFor(DrivenGame& game, float seconds) {
  game.WaitUntilReady();
  Bot(game).PlayFor(seconds);
}
