// Where the home is opened: the stars gathered towards it and, once there are enough, the button that spends them and
// goes into the first room. While stars are missing the same button sends the player to play a level.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Slider;
class Text;

class HomeDecorUnlockPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  // The player sees a smaller price: it reaches the visible price exactly when the real one is met.
  static int64_t ShownStars(int64_t stars);

  void Setup();
  Task<bool> Show() override;
  void RenderStars();
  Task<> OnBtnBuyClicked();
  void OnBtnCloseClicked();
  bool CanMatch(const std::string& address) const override;
  bool IsOpen(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  Ref<Text> txtTitle, txtDesc, txtStars;
  Ref<CustomButton> btnBuy, btnClose;
  Ref<Slider> progressBar;
  Ref<Text> textProgress;
  Ref<SceneObject> handObject;
  FIELDS(txtTitle, txtDesc, txtStars, btnBuy, btnClose, progressBar, textProgress, handObject)
};
