#include "simulation/level/level_data_service.h"

#include "engine/core/not_built.h"

auto LevelDataService::GetWinCondition(LevelInfoData levelInfo) const -> std::optional<WinCondition> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetWinConstraints(LevelInfoData levelInfo) const -> std::vector<WinConstraints> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetEndlessLevelWinCondition() const -> WinCondition {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetEndlessLevelWinConstraints() const -> std::vector<WinConstraints> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetTLSWinCondition(int level) const -> std::optional<WinCondition> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetTLSWinConstraints(int level) const -> std::vector<WinConstraints> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::CurrentWinCondition() const -> std::optional<WinCondition> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::CurrentWinConstraints() const -> std::vector<WinConstraints> {
  NOT_BUILT();
  return {};
}

float LevelDataService::GetLevelTimeLimit(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int LevelDataService::PreLevelExtraTime() const {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetSpawnConfigs(LevelInfoData levelInfo, bool levelInProgress) const
    -> DBRow<LevelCustomerSpawnConfig> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetSpawnCapConfig(LevelInfoData levelInfo) const -> DBRow<LevelCustomerSpawnCap> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetTLSSpawnConfigs(int levelIndex) const -> DBRow<LevelCustomerSpawnConfig> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetTLSSpawnCapConfig(int levelIndex) const -> DBRow<LevelCustomerSpawnCap> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetEndlessLevelSpawnConfigs() const -> DBRow<LevelCustomerSpawnConfig> {
  NOT_BUILT();
  return {};
}

bool LevelDataService::HasAutoSpawnCustomers(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

bool LevelDataService::TLSHasAutoSpawnCustomers(int level, bool skipTlsFtue) const {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetLevelDifficulty(LevelInfoData levelInfo) const -> std::optional<LevelDifficulty> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetLevelDifficulty_TLS(LevelInfoData levelInfo) const -> LevelDifficulty {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetLevelExtraRewards(LevelInfoData levelInfo) const -> std::vector<PlayerCurrency> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::TryGetPityMultiplier(LevelInfoData levelInfo) const -> std::optional<float> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetAssistantInfos(LevelInfoData levelInfo) const -> std::vector<Ref<AssistantInfo>> {
  NOT_BUILT();
  return {};
}

auto LevelDataService::GetLevelActions(LevelInfoData levelInfo) const -> std::optional<std::vector<Ref<LevelEvent>>> {
  NOT_BUILT();
  return {};
}

std::string LevelDataService::GetLevelTitle(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

bool LevelDataService::HasInfinitePatience(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

void LevelDataService::RemoveFreezePatience() { NOT_BUILT(); }

void LevelDataService::Reset() { NOT_BUILT(); }
