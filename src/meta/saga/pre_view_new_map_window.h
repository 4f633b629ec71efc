// Shows the next map and the keys it still needs, and offers to go to a level that gives one.
#pragma once

#include "engine/core/task.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class LoaderImage;
class Text;

class PreViewNewMapWindow : public UIPopup {
 public:
  struct ViewData {
    int MapId = 0;  // The map in play.
    int CurrentKey = 0;
    int MaxKey = 0;
  };

  void SetUp(ViewData viewData);
  void OnFindClicked();
  void ClosePopup() { Detach(Hide()); }

 protected:
  void OnCreated() override;

 private:
  Ref<SceneObject> rootShowKey;
  Ref<SceneObject> rootHideKey;
  Ref<CustomButton> findBtn;
  Ref<CustomButton> closeBtn;
  Ref<Text> txtTitle;
  Ref<Text> txtDescription;
  Ref<Text> txtDescriptionRootHideKey;
  Ref<Text> amountText;
  Ref<Text> buttonText;
  Ref<LoaderImage> iconLoader;
  FIELDS(rootShowKey, rootHideKey, findBtn, closeBtn, txtTitle, txtDescription, txtDescriptionRootHideKey, amountText,
         buttonText, iconLoader)

  CancellationSource cancellationTokenSource;
  int nextMapId = 0;
};
