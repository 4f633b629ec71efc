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
#include "framework/zoq.h"
#include "meta/saga/saga_map_window.h"
#include "services/notifications/notification_handler.h"
#include "simulation/level/game_time_manager.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

namespace {

const std::string kTab = "CHEAT";
constexpr int64_t kTenMinutesInSeconds = 600;
constexpr float kFreezeSeconds = 10;

void Grant(PlayerCurrency currency) {
  G::playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::Debug());
}

void Fly(CurrencyType type) {
  if (const auto flights = G::uiRoot->UIAnimationView.window) Detach(flights->TryAnimateCurrency(type, {}));
}

// Coins change what each spa's upgrade buttons offer, so the lobby's map shows them again.
void FlyCoins() {
  Fly(CurrencyType::Coins);
  if (G::sceneLoader->StageType == StageType::Lobby && G::sagaMapWindow)
    G::sagaMapWindow->RefreshSpaButtonUpgradeIconsAnimation();
}

}  // namespace

void DebugHandler::DEBUGAddGems() {
  Grant(PlayerCurrency::Gems(DEBUGCheatGem));
  Fly(CurrencyType::Gems);
}

void DebugHandler::InitCheat() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("End Level Win\n(In Game Only)", "DEBUGEndLevelWin", [] { F::DebugEndGame(true, false); }, kTab);
  debug->AddButton("End Level Win with money", "DEBUGEndLevelWinWithMoney", [] { F::DebugEndGame(true, true); }, kTab);
  debug->AddButton("End Level Lose\n(In Game Only)", "DEBUGEndLevelLose", [] { F::DebugEndGame(false, false); }, kTab);
  debug->AddButton("End Level (Perfect)", "DEBUGEndLevelPerfect", [] { F::DebugPerfectEndGame(); }, kTab);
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
        Grant(PlayerCurrency::Energy(1));
        Fly(CurrencyType::Energy);
      },
      kTab);
  debug->AddButton(
      "Add Infinite Heart", "DEBUGAddInfiniteHeart",
      [] {
        Grant(PlayerCurrency::InfiniteEnergy(TimeSpan::FromMinutes(1)));
        Fly(CurrencyType::InfiniteEnergy);
      },
      kTab);
  debug->AddButton(
      "Lower Infinite Heart 10Mins", "DEBUGLowerInfiniteHeart",
      [] {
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
}

