#include "meta/saga/chapter_service.h"

#include "engine/core/not_built.h"

Task<> ChapterService::TryShowItemPartsCompleted(std::vector<ItemPartData> itemParts, std::string source) {
  NOT_BUILT();
  return {};
}
