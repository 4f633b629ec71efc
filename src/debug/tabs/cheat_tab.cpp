// The CHEAT tab: currencies granted at will, so that a developer can reach any part of the game without playing for it.
#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "services/notifications/notification_handler.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_time_manager.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/prelevel_view_data.h"

namespace {

// Registers the tab's controls with the debug manager; nothing changes until a button is pressed.
// Amounts sit in fields of the handler, and a button reads its field at the moment of the press,
// so the last value entered counts. A currency button deposits through the currency service and
// then starts a flying animation, while an event button changes the event's manager, runs the
// lobby's queue again and then animates the badge. The level buttons hand over to
// FinishLevelUntil, whose lobbyReloadStarted flag decides whether the lobby is still to be
// refreshed here.
const std::string kTab = "CHEAT";
// 10 x 60, as the save's InfiniteEnergy is lowered in seconds.
constexpr int64_t kTenMinutesInSeconds = 600;
constexpr float kFreezeSeconds = 10;

void ShowLobbyAgain() {
  // Outside the lobby there is no queue to run and the call does nothing; the points were already
  // changed by the caller. The task is detached, so the press does not wait for the lobby's flows
  // to finish.
  if (G::sceneLoader->StageType == StageType::Lobby) Detach(G::lobbyQueue->ShowLobby({}));
}

// The lobby's badge of the event shows the points that came.
template <class Badge>
void AnimateBadge(OptionalRef<Badge> LobbyUI::* badge) {
  // Two things can be absent, the lobby's UI and then the badge within it. Either way only the
  // animation is left out.
  if (!G::lobbyUI) return;
  // The pointer to member picks the badge, so &LobbyUI::loSpaRushBadge and the two win streak
  // badges share this one function, with Badge deduced from the argument.
  if (const auto shown = (*G::lobbyUI).*badge) Detach(shown->TryAnimateBadge());
}

// Deposits carry the debug context, which marks them as a developer's and not as something earned
// or bought. The animation is a separate call, which the booster buttons leave out.
void Grant(PlayerCurrency currency) {
  G::playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::Debug());
}

// Changes no balance, which is why the reset buttons can call it as well. Nothing plays while the
// animation view has no window.
void Fly(CurrencyType type) {
  if (const auto flights = G::uiRoot->UIAnimationView.window) Detach(flights->TryAnimateCurrency(type, {}));
}

// Coins change what each spa's upgrade buttons offer, so the lobby's map shows them again.
void FlyCoins() {
  Fly(CurrencyType::Coins);
  // The icons need both the lobby stage and an open map window; in a level the coins still fly and
  // the icons are left alone.
  if (G::sceneLoader->StageType == StageType::Lobby && G::sagaMapWindow)
    G::sagaMapWindow->RefreshSpaButtonUpgradeIconsAnimation();
}

}  // namespace

// The deposit comes before the animation, so the flight never announces gems that were not yet
// asked for.
void DebugHandler::DEBUGAddGems() {
  Grant(PlayerCurrency::Gems(DEBUGCheatGem));
  Fly(CurrencyType::Gems);
}

// Lambdas that read the handler's fields capture this, so the handler must outlive the controls it
// registers. The others look up their services through G when they run, so those services need not
// exist yet at registration.
void DebugHandler::InitCheat() {
  DebugManager* debug = Zoq::Debug();
  // The first argument chooses win or lose, the second whether money comes with it, as the labels
  // of these three buttons show.
  debug->AddButton("End Level Win\n(In Game Only)", "DEBUGEndLevelWin", [] { F::DebugEndGame(true, false); }, kTab);
  debug->AddButton("End Level Win with money", "DEBUGEndLevelWinWithMoney", [] { F::DebugEndGame(true, true); }, kTab);
  debug->AddButton("End Level Lose\n(In Game Only)", "DEBUGEndLevelLose", [] { F::DebugEndGame(false, false); }, kTab);
  debug->AddButton("End Level (Perfect)", "DEBUGEndLevelPerfect", [] { F::DebugPerfectEndGame(); }, kTab);
  LevelTextInput("Level", "DEBUGCheatLevel", DEBUGCheatLevel);
  LevelTextInput("Sub Level", "DEBUGCheatSubLevel", DEBUGCheatSubLevel);
  // With false, an earlier level gets its sub-levels only up to the one that yields its saga key,
  // and at least one. The next button passes true, which gives it the full three.
  debug->AddButton(
      "Finish Level Until\n(Saga Map Only)", "DEBUGFinishLevelUntil", [this] { FinishLevelUntilAndRefresh(false); },
      kTab);
  debug->AddButton(
      "Finish All Sub Level Until\n(Saga Map Only)", "DEBUGFinishAllSubLevelUntil",
      [this] { FinishLevelUntilAndRefresh(true); }, kTab);
  debug->AddButton("Show Next Pre level", "DEBUGShowNextPreLevel", [this] { ShowNextPreLevel(); }, kTab);
  // The counter belongs to the button above: at 0 its next press starts again from the player's
  // own level.
  debug->AddButton("Reset Level Counter", "DEBUGResetLevelCounter", [this] { _incrementLevelCount = 0; }, kTab);
  NumberInput("Money Value", "DEBUGCheatMoney", DEBUGCheatMoney, kTab);
  debug->AddButton(
      "Add Money", "DEBUGAddMoney",
      [this] {
        Grant(PlayerCurrency::Coins(DEBUGCheatMoney));
        FlyCoins();
      },
      kTab);
  debug->AddButton(
      "Reset Money", "DEBUGResetMoney",
      [] {
        // Coins are kept for each map apart, so the reset clears every map's entry and not just
        // the current one. It writes to the save directly, where the gems' reset below goes
        // through the currency service.
        std::ranges::fill(G::userData->Progress.MapCash, 0);
        FlyCoins();
      },
      kTab);
  NumberInput("Gems Value", "DEBUGCheatGem", DEBUGCheatGem, kTab);
  debug->AddButton("Add Gems", "DEBUGAddGems", [this] { DEBUGAddGems(); }, kTab);
  debug->AddButton(
      "Reset Gems", "DEBUGResetGems",
      [] {
        G::playerCurrencyService->DEBUGResetGems();
        Fly(CurrencyType::Gems);
      },
      kTab);
  debug->AddButton(
      "Add 1 Heart", "DEBUGAddHeart",
      [] {
        // The hearts of the labels are the Energy currency in the code.
        Grant(PlayerCurrency::Energy(1));
        Fly(CurrencyType::Energy);
      },
      kTab);
  debug->AddButton(
      "Add Infinite Heart", "DEBUGAddInfiniteHeart",
      [] {
        // One press gives one minute of unlimited energy, not an unending grant.
        Grant(PlayerCurrency::InfiniteEnergy(TimeSpan::FromMinutes(1)));
        Fly(CurrencyType::InfiniteEnergy);
      },
      kTab);
  debug->AddButton(
      "Lower Infinite Heart 10Mins", "DEBUGLowerInfiniteHeart",
      [] {
        // The save is changed directly, a stored 1800 becoming 1200, so EnergyUpdated has to be
        // raised by hand for whatever shows the energy.
        G::userData->Currencies.InfiniteEnergy -= kTenMinutesInSeconds;
        F::EnergyUpdated();
      },
      kTab);
  debug->AddButton(
      "Trigger Freeze", "DEBUGTriggerFreeze", [] { G::gameTimeManager->AddFreezeTimeDuration(kFreezeSeconds); }, kTab);
  debug->AddInspector(
      "Local Notif Short Ver.", "DEBUGIsLocalNotifShort",
      [] { return G::gameSupport->notificationHandler->shortVersion ? "True" : "False"; }, kTab);
  debug->AddButton(
      "Toggle Local Notif Short Ver.", "DEBUGToggleLocalNotifShort",
      [] {
        // Bound by reference, so the flip lands in the notification handler's own flag, which the
        // inspector above reads; a plain bool would flip only a copy.
        bool& shortVersion = G::gameSupport->notificationHandler->shortVersion;
        shortVersion = !shortVersion;
      },
      kTab);
  debug->AddButton(
      "Add 1 Booster Assistant Speed", "DEBUGAddBoosterAssistantSpeed",
      [] { Grant(PlayerCurrency::BoostAssistantSpeed(1)); }, kTab);
  debug->AddButton(
      "Add 1 Booster Station Speed", "DEBUGAddBoosterStationSpeed", [] { Grant(PlayerCurrency::BoostStationSpeed(1)); },
      kTab);
  debug->AddButton(
      "Add 1 Booster Double Money", "DEBUGAddBoosterDoubleMoney", [] { Grant(PlayerCurrency::BoostCoins(1)); }, kTab);
  InitLiveEventCheats();
}

// The lobby's event points. Each refresh of the lobby's queue lets the event's own flows show the change.
void DebugHandler::InitLiveEventCheats() {
  DebugManager* debug = Zoq::Debug();
  NumberInput("Spa Rush Points", "DEBUGCheatSpaRushPoint", DEBUGCheatSpaRushPoint, kTab);
  debug->AddButton(
      "Add Spa Rush Points", "DEBUGAddSpaRushPoints",
      [this] {
        // The points go in first so that the lobby's queue finds the new total when it runs. The
        // queue is not waited for, so the badge's animation may overlap its flows.
        G::loSpaRushManager->AddSpaRushPoints(DEBUGCheatSpaRushPoint);
        ShowLobbyAgain();
        AnimateBadge(&LobbyUI::loSpaRushBadge);
      },
      kTab);
  NumberInput("Win Streak Points", "DEBUGCheatLOWinStreak", DEBUGCheatLOWinStreak, kTab);
  debug->AddButton(
      "Add Win Streak Points", "DEBUGAddWinStreakPoints",
      [this] {
        // The sum relies on AddWinStreak bringing one point of its own. With 5 entered, 4 are
        // added here and the call makes the fifth, so the manager's handling of a win runs once,
        // on the full total.
        G::userData->loWinStreakData.winStreakPoint += DEBUGCheatLOWinStreak - 1;
        G::loWinStreakManager->AddWinStreak();
        ShowLobbyAgain();
        AnimateBadge(&LobbyUI::loWinStreakBadge);
      },
      kTab);
  debug->AddButton(
      "Reset Win Streak", "DEBUGResetWinStreak",
      [] {
        G::loWinStreakManager->LoseWinStreak();
        ShowLobbyAgain();
      },
      kTab);
  NumberInput("Win Streak Buff Points", "DEBUGCheatLOWinStreakBuff", DEBUGCheatLOWinStreakBuff, kTab);
  debug->AddButton(
      "Add Win Streak Buff Points", "DEBUGAddWinStreakBuffPoints",
      [this] {
        G::loWinStreakBuffManager->AddWinStreakBuffPoints(DEBUGCheatLOWinStreakBuff);
        ShowLobbyAgain();
        AnimateBadge(&LobbyUI::loWinStreakBuffBadge);
      },
      kTab);
  debug->AddButton(
      "Reset Win Buff Streak", "DEBUGResetWinBuffStreak",
      [] {
        // Unlike the reset of the win streak above, this one animates its badge too.
        G::loWinStreakBuffManager->LoseWinStreakBuff();
        ShowLobbyAgain();
        AnimateBadge(&LobbyUI::loWinStreakBuffBadge);
      },
      kTab);
  NumberInput("VIP Win Streak Points", "DEBUGCheatVipWinStreak", DEBUGCheatVipWinStreak, kTab);
  // The VIP streak belongs to the customer status manager; its two buttons neither run the lobby's
  // queue nor animate a badge.
  debug->AddButton(
      "Add VIP Win Streak Points", "DEBUGAddVipWinStreakPoints",
      [this] { G::customerStatusManager->CalculateWinStreakPoint(DEBUGCheatVipWinStreak); }, kTab);
  debug->AddButton(
      "Reset VIP Win Streak", "DEBUGResetVipWinStreak", [] { G::customerStatusManager->ResetWinStreak(); }, kTab);
}

// The level and sub-level keep the text as typed; the rewrite reads them.
void DebugHandler::LevelTextInput(const std::string& label, const std::string& fieldName, std::string& field) {
  // One field name yields both control names: DEBUGCheatLevel gives DEBUGCheatLevelInput and
  // DEBUGCheatLevelValue. The two lambdas hold the caller's string by reference and live on after
  // this call, so the field must be a member of the handler and never a local.
  Zoq::Debug()->AddInput(
      label, fieldName + "Input", [&field](const std::string& text) { field = text; }, fieldName + "Value",
      [&field] { return field; }, DebugInputType::IntegerNumber, kTab, false);
}

void DebugHandler::FinishLevelUntilAndRefresh(bool completeAllSubLevel) {
  // This has to run before the check below, since it sets lobbyReloadStarted. With level 10 and
  // sub-level 2, the nine levels before count as won and the tenth holds 2. Text that is no whole
  // number, or a sub-level above 3, leaves the progress as it was.
  FinishLevelUntil(DEBUGCheatLevel, DEBUGCheatSubLevel, completeAllSubLevel);
  // A move to another map reloads the lobby already; a second reload beside it would race the first.
  if (G::sceneLoader->StageType == StageType::Lobby && !lobbyReloadStarted) Detach(RefreshLobby());
}

// Each press the pre-level window of the level after the last one shown, from the player's next level on.
void DebugHandler::ShowNextPreLevel() {
  // A time-limited spa counts its own levels, so while the lobby shows one the base comes from
  // there and not from the saga.
  const int current = G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa
                          ? G::userData->timeLimitedSpaData.currentLevel
                          : G::sagaMapService->GetMaxTotalUnlockedLevel();
  // The conversion counts levels from 0 and the base from 1, hence the - 1: with base 12 the first
  // press asks for index 11, the twelfth level, and the second for index 12.
  const LevelInfoData level = G::sagaMapService->ConvertToLevelInfoData(current + _incrementLevelCount - 1);
  F::OpenPreLevel(PrelevelViewData{level, Boost::None}, true, false, {}, {});
  // Raised after the window is opened, so the first press shows the base level itself. The count
  // is added to a base read afresh, so progress made between presses moves the shown level on as
  // well.
  ++_incrementLevelCount;
}
