// The CHEAT tab: currencies granted at will, so that a developer can reach any part of the game without playing for it.
#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/core/task.h"
#include "framework/zoq.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

namespace {

const std::string kTab = "CHEAT";

// A typed amount; what does not read as a whole number keeps the field as it was.
void ReadAmount(const std::string& text, int& field) {
  try {
    field = std::stoi(text);
  } catch (const std::exception&) {
  }
}

void Grant(PlayerCurrency currency) {
  G::playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::Debug());
}

void Fly(CurrencyType type) {
  if (const auto flights = G::uiRoot->UIAnimationView.window) Detach(flights->TryAnimateCurrency(type, {}));
}

}  // namespace

void DebugHandler::DEBUGAddGems() {
  Grant(PlayerCurrency::Gems(DEBUGCheatGem));
  Fly(CurrencyType::Gems);
}

void DebugHandler::InitCheat() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInput(
      "Gems Value", "DEBUGCheatGemInput", [this](const std::string& text) { ReadAmount(text, DEBUGCheatGem); },
      "DEBUGCheatGemValue", [this] { return std::to_string(DEBUGCheatGem); }, DebugInputType::IntegerNumber, kTab,
      false);
  debug->AddButton("Add Gems", "DEBUGAddGems", [this] { DEBUGAddGems(); }, kTab);
}
