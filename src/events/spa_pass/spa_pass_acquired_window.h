// Tells the player that the premium spa pass is theirs, with the pass's time left.
#pragma once

#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

// Counts the pass's time left down once a second while its window is shown.
class SpaPassHeaderTimer : public Component {
 public:
  void SetTime(DateTime endTime);

  Ref<Text> timeLeftText;
  FIELDS(timeLeftText)

 protected:
  void OnStart() override;

 private:
  Task<> StartTimer();

  std::optional<DateTime> expireTime;
};

class SpaPassAcquiredWindow : public UIPopup {
 public:
  void Setup();

  Ref<SpaPassHeaderTimer> headerTimer;
  Ref<Text> txtTitle;
  Ref<Text> txtHeader;
  Ref<Text> txtDesc;
  Ref<CustomButton> closeButtonX;
  Ref<CustomButton> closeButtonOk;
  FIELDS(headerTimer, txtTitle, txtHeader, txtDesc, closeButtonX, closeButtonOk)

 protected:
  void OnCreated() override;

 private:
  void Close();
};
