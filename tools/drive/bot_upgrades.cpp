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

// The level that the pre-level window shows, when the spa falls short of what it asks and coins could mend that.
bool WantsUpgrades() {
  const SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData level = saga.levelInfoData;
  const auto row = saga.GetLevelData(level);
  const UpgradeService& upgrades = *G::upgradeService;
  return row && saga.IsUpgradesUnlocked() && upgrades.GetUpgradeIndex(level.Location) < row->upgradeTarget &&
         upgrades.CanAffordUpgrades(1, level.Location, false, 0);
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
    if (!move) move = TapOn(OnScreen::Find("UpgradeWindow/BackButton"));
  } else if (G::uiRoot->PreLevelAdapterUI.IfOpen() && WantsUpgrades()) {
    move = TapOn(OnScreen::Find("Classic/upgradeButton"));
  }
  return move ? std::vector{*move} : std::vector<BotMove>{};
}
