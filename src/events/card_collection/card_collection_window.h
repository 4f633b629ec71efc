// Every card collection as a badge with its progress, reward and lock; tapping an unlocked one opens it. The badges
// are made once and refreshed at every later opening.
#pragma once

#include "events/card_collection/collection_badge_data.h"
#include "ui/hub/ui_popup.h"

class CollectionBadgeView;
class CustomButton;

class CardCollectionWindow : public UIPopup {
 public:
  Task<bool> Show() override;
  Task<> SetUp(std::vector<CollectionBadgeData> data);
  // Badges go by position, which is the collection's id.
  void SetBadge(const CollectionBadgeData& data);
  void SetCollections(const std::vector<CollectionBadgeData>& collections);
  void Click(int id);
  Task<> InitializeCollections(std::vector<CollectionBadgeData> list);
  void SetLoading(bool isLoading);
  void OpenInfo();
  void OnShopClicked();
  void OnHideUi(bool hide);

 private:
  void OnCreated() override;

  Ref<CustomButton> infoButton, shopButton, closeButton, infoCloseButton;
  Ref<SceneObject> infoWindow, collectionArea, loading;
  std::vector<Ref<SceneObject>> hideUiObjects;
  FIELDS(infoButton, shopButton, closeButton, infoCloseButton, infoWindow, collectionArea, loading, hideUiObjects)

  std::vector<Ref<CollectionBadgeView>> collectionBadges;
};
