#include "meta/saga/saga_map_service.h"

#include "engine/core/not_built.h"

int SagaMapService::ConvertToLevelIndex(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMaxTotalUnlockedLevel() const {
  NOT_BUILT();
  return {};
}

int64_t SagaMapService::GetCurrentMapCash() const {
  NOT_BUILT();
  return {};
}

int32_t SagaMapService::GetSpaLocationMapId(int32_t location) const {
  NOT_BUILT();
  return {};
}
