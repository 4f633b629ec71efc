// Says that every sub-level of the tapped level is won, and offers to go to the level to play.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class MapLevelDoneWindow : public UIPopup {
 public:
  void Setup();
  void OnFindLevelClicked();
  void OnCloseClicked() { ClosePopup(); }
  void ClosePopup();

 protected:
  void OnCreated() override;

 private:
  Ref<SceneObject> rootShowSubLevel;
  Ref<SceneObject> rootHideSubLevel;
  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> txtDescRootHideSubLevel;
  Ref<CustomButton> findBtn;
  Ref<CustomButton> closeBtn;
  FIELDS(rootShowSubLevel, rootHideSubLevel, txtTitle, txtDesc, txtDescRootHideSubLevel, findBtn, closeBtn)
};
