// The card collections with a badge for each.
#pragma once

#include "events/card_collection/collection_badge_data.h"
#include "ui/hub/ui_popup.h"

class CardCollectionWindow : public UIPopup {
 public:
  void OnHideUi(bool hide) { NOT_BUILT(); }
  void SetBadge(const CollectionBadgeData& data) { NOT_BUILT(); }
  void SetCollections(const std::vector<CollectionBadgeData>& collections) { NOT_BUILT(); }
};
