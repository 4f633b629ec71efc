#include "simulation/staff/assistant_spawn_point.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/assistant.h"

REGISTER_CLASS(AssistantSpawnPoint, Component);

namespace {

// A premium manager comes when owned or rented, and as a taste of things in the saga's first levels.
bool IsPremiumManagerAvailable() {
  const auto& config = G::gameConfig->generalConfig;
  const LevelDataStorage& running = *G::levelDataStorage;
  if (!config.premiumManagerEnabled) return false;
  if (running.isUsingPremiumManagerRentFromRV) return true;
  if (running.isTLSSaga) return G::playerCurrencyService->GetCount(CurrencyType::PremiumManagerTLS) != 0;
  return G::playerCurrencyService->GetCount(CurrencyType::PremiumManager, 0, running.LevelInfo.Location) != 0 ||
         G::sagaMapService->GetMaxTotalUnlockedLevel() < config.showPremiumManagerTeaserUntilLevel;
}

}  // namespace

void AssistantSpawnPoint::OnGameStarted() {
  if (assistantTemplate->Info()->IsPremium() && !IsPremiumManagerAvailable()) return;
  Player = assistantTemplate->SpawnAt(Owner());
  Player->Owner()->SetLocalScale(Vec3(0));  // Until it knows that this level has hired it.
  if (Player->IsPlayer) F::PlayerSpawned(Player);
}
