// Offers to travel to the next map now; the button records the map as unlocked and takes the lobby there.
#pragma once

#include "engine/core/task.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class LoaderImage;
class Text;

class UnlockNewMapWindow : public UIPopup, public IIsUiOpenAgent {
 public:
  static constexpr const char* windowAddress = "new_map/claim";

  struct ViewData {
    int MapId = 0;  // The map in play.
    int CurrentKey = 0;
    int MaxKey = 0;
  };

  void SetUp(ViewData viewData);
  void OnUnlockedClicked();
  void ClosePopup();

  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override { return address == windowAddress; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  Ref<CustomButton> unlockBtn;
  Ref<Text> titleText;
  Ref<Text> requirementText;
  Ref<Text> amountText;
  Ref<Text> unlockBtnText;
  Ref<LoaderImage> iconLoader;
  FIELDS(unlockBtn, titleText, requirementText, amountText, unlockBtnText, iconLoader)

  CancellationSource cancellationTokenSource;
  int nextMapId = 0;
  bool registered = false;
};
