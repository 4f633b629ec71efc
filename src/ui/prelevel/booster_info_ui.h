// The list of boosters with what each does, or the level at which it opens.
#pragma once

#include "ui/hub/ui_popup.h"
#include "ui/prelevel/boost.h"

class CustomButton;
class Text;

class BoosterInfoItem : public Component {
 public:
  struct Data {
    bool Locked = false;
    std::string Description;
    std::string Title;
  };

  void SetUp(const Data& data);

  Boost Type = Boost::None;

 private:
  Ref<Text> title, description;
  Ref<SceneObject> lockedContainer, unlockedContainer;
  FIELDS(Type, title, description, lockedContainer, unlockedContainer)
};

class BoosterInfoUI : public UIPopup {
 public:
  void SetUp(int unlockedLevel);

 private:
  void OnCreated() override;

  std::vector<Ref<BoosterInfoItem>> boosters;
  Ref<Text> titleText;
  Ref<CustomButton> closeButton;
  FIELDS(boosters, titleText, closeButton)
};
