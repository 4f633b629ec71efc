// The splash that welcomes the premium managers just obtained: one with their portrait and name, several side by
// side with the levels that each covers.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;
struct PlayerCurrency;

class ManagerObtainedPopup : public UIPopup {
 public:
  void SetupPack(const std::vector<PlayerCurrency>& rewards);
  void SetupPack(int managerId, bool isTLS);
  void SetupCombo(const std::vector<PlayerCurrency>& rewards);
  // The window opens as the purchase's coins and gems take off from the middle of the screen, over it: the faces
  // wait for them to land, and then pop in.
  Task<bool> Show() override;

 private:
  Task<> RevealFacesAfterTheFlights();
  void OnCreated() override;
  void SetupTexts();
  void ShowSingle(int managerId, bool isTLS);

  Ref<SceneObject> rootSingle;
  Ref<Image> singlePortrait;
  Ref<Text> singleName;
  Ref<SceneObject> rootCombo;
  std::vector<Ref<SceneObject>> comboSlots;  // Each a portrait over its levels.
  std::vector<Ref<Image>> comboPortraits;
  std::vector<Ref<Text>> comboLevels;
  Ref<Text> comboNames;
  Ref<Text> descText;
  Ref<CustomButton> confirmButton;
  FIELDS(rootSingle, singlePortrait, singleName, rootCombo, comboSlots, comboPortraits, comboLevels, comboNames,
         descText, confirmButton)
};
