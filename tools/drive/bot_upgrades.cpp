#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/level_rows.h"
#include "drive/bot_move.h"
#include "drive/on_screen.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_window.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/widgets/custom_button.h"

namespace {

// Whenever coins could buy an upgrade for the spa of the level that the pre-level window shows. A player who has the
// coins spends them on the spa, and not only up to what the level asks: a super-hard level assumes a little more.
// A visit that found nothing to buy is not repeated before the same level.
std::optional<LevelInfoData> boughtOutAt;

bool WantsUpgrades() {
  const SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData level = saga.levelInfoData;
  return saga.GetLevelData(level) && saga.IsUpgradesUnlocked() && boughtOutAt != level &&
         G::upgradeService->CanAffordUpgrades(1, level.Location, false, 0);
}

std::optional<BotMove> TapOn(const Ref<SceneObject>& object) {
  const auto rect = object ? OnScreen::RectOf(object) : std::nullopt;
  if (!rect) return std::nullopt;
  return BotMove{object, rect->Center()};
}

// Recommended cards first, as the window suggests.
std::optional<BotMove> BestBuy() {
  std::optional<BotMove> best;
  bool bestRecommended = false;
  for (const Ref<SceneObject>& object : OnScreen::Touchables()) {
    const auto card = object->GetComponentInParent<UpgradeEntryCard>();
    if (!card || !card->ViewData() || object != card->BuyButton()->Owner()) continue;
    const UpgradeEntryViewData& entry = *card->ViewData();
    const bool gems = std::ranges::count(entry.Costs, CurrencyType::Gems, &PlayerCurrency::type) > 0;
    if (entry.Locked || entry.Address.Level >= entry.MaxLevel || gems ||
        !G::playerCurrencyService->CanWithdraw(entry.Costs)) {
      continue;
    }
    if (best && (bestRecommended || !entry.Recommended)) continue;
    best = TapOn(object);
    bestRecommended = entry.Recommended;
  }
  return best;
}

}  // namespace

std::vector<BotMove> UpgradeMoves() {
  std::optional<BotMove> move;
  if (G::uiRoot->UpgradeUi.IfOpen()) {
    if (WantsUpgrades()) move = BestBuy();
    if (!move) {
      boughtOutAt = G::sagaMapService->levelInfoData;
      move = TapOn(OnScreen::Find("UpgradeWindow/BackButton"));
    }
  } else if (G::uiRoot->PreLevelAdapterUI.IfOpen() && WantsUpgrades()) {
    move = TapOn(OnScreen::Find("Classic/upgradeButton"));
  }
  return move ? std::vector{*move} : std::vector<BotMove>{};
}
