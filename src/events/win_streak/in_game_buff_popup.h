// Announces, as a buff level starts, the item and station buffs that the win streak gives it and how long each lasts;
// they then fly to their timers on the HUD.
#pragma once

#include "ui/hub/ui_popup.h"

class Image;
class Text;

class InGameBuffPopup : public UIPopup {
 public:
  void Setup();
  Task<bool> Show() override;

 private:
  void FlyToTimers();

  Ref<SceneObject> rootBuffItemDuration;
  Ref<Text> textBuffItemDuration;
  Ref<Image> imageBuffItemDuration;
  Ref<SceneObject> rootBuffStationDuration;
  Ref<Text> textBuffStationDuration;
  Ref<Image> imageBuffStationDuration;
  FIELDS(rootBuffItemDuration, textBuffItemDuration, imageBuffItemDuration, rootBuffStationDuration,
         textBuffStationDuration, imageBuffStationDuration)

  bool buffItemDurationActive = false;
  bool buffStationDurationActive = false;
  bool isMaxed = false;
};
