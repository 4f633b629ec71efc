// Shows item parts being assembled.
#pragma once

#include "meta/saga/item_part_data.h"
#include "ui/hub/ui_popup.h"

class ItemPartCompletedWindow : public UIPopup {
 public:
  Task<> SetUp(std::vector<ItemPartData> itemParts) {
    NOT_BUILT();
    return {};
  }
  Task<> PlayItemAssembles(std::vector<ItemPartData> itemParts) {
    NOT_BUILT();
    return {};
  }
};
