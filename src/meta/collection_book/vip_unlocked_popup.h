// Presents a VIP with its figure, name and power, over the lobby or over a running level.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CollectionBookVIPModel;
class CustomButton;
class Text;

class VIPUnlockedPopup : public UIPopup, public IIsUiOpenAgent {
 public:
  // Has to run before Show, which takes no key of its own.
  void Setup(const std::string& vipInfoKey);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  // A click handler cannot await the coroutine, so Hide is detached and its result dropped.
  void OnContinueButtonPressed() { Detach(Hide()); }

  bool IsOpen(const std::string& address) const override;
  // Only the prefix is compared, so an address that carries more text after it matches too.
  bool CanMatch(const std::string& address) const override { return address.starts_with("ui/vip_unlocked_popup"); }

 private:
  void OnUpdate() override;
  void ShowLevel(bool shown);

  Ref<Text> titleText, descText, continueText;
  Ref<SceneObject> vipModelContainer;
  Ref<CustomButton> continueButton;
  FIELDS(titleText, descText, continueText, vipModelContainer, continueButton)

  OptionalRef<CollectionBookVIPModel> model;
};
