// Introduces the win streak before it unlocks, with the level that unlocks it. The start and end looks are kept for
// the callers that may come; only the teaser is opened today.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

ENUM(LOWinStreakPopupMode, Teaser, Start, End);

class LOWinStreakStartEndPopup : public UIPopup {
 public:
  using PopupMode = LOWinStreakPopupMode;

  void Setup(PopupMode mode);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void OnButtonClosePressed();

 private:
  OptionalRef<Image> bgImage;
  Ref<Text> textTitle;
  Ref<CustomButton> buttonInfo, buttonClose;
  Ref<SceneObject> rootTeaser;
  Ref<Text> textDesc;
  Ref<SceneObject> rootImageTeaser;
  OptionalRef<Image> imageTeaser;
  FIELDS(bgImage, textTitle, buttonInfo, buttonClose, rootTeaser, textDesc, rootImageTeaser, imageTeaser)

  PopupMode popupMode = PopupMode::Teaser;
};
