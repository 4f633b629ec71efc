#include "meta/home_decor/home_decor_manager.h"

#include "engine/core/not_built.h"

std::string HomeDecorManager::GetFurnitureId(int32_t furnitureIndex) const {
  NOT_BUILT();
  return {};
}
