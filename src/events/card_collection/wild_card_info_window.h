// Says what a wild card does; its button uses one, or opens the shop when the player has none.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class WildCardInfoWindow : public UIPopup {
 public:
  Task<> SetUp(int collectionId, int64_t wildCards);
  void OnUseClicked();
  void OnClose();

 private:
  void OnCreated() override;

  Ref<CustomButton> useButton, closeButton;
  Ref<Text> buttonTitle;
  FIELDS(useButton, closeButton, buttonTitle)

  int currentCollectionId = 0;
};
