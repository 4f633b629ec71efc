// Shows newly won item parts being assembled, then hands out the finished items.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/item_part_data.h"

class ChapterService {
 public:
  Task<> TryShowItemPartsCompleted(std::vector<ItemPartData> itemParts, std::string source);
  // The same, for a caller that has opened the window itself.
  Task<> AssembleItems(std::vector<ItemPartData> itemParts, std::string source);
};
