// Lets the player pick one of the languages that the remote configuration enables.
#pragma once

#include "framework/lang_support.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;
class ToggleButton;

struct ChangeLanguageButton {
  // Switches the toggle's state and its inner button's clicks together, so that the two agree.
  void SetActive(bool isActive) const;

  LangSupport langEnum = LangSupport::EN;
  Ref<ToggleButton> button;
  FIELDS(langEnum, button)
};

class ChooseLanguagePopup : public UIPopup {
 public:
  void SetUp();
  void ChangeLanguage(LangSupport lang);
  Task<> OnClose(bool backToSettings);

 private:
  void OnCreated() override;

  Ref<Text> titleText;
  Ref<CustomButton> closeButton;
  // OnCreated binds a handler to each entry present at that moment; an entry added later would get
  // a label from SetUp but no click.
  std::vector<ChangeLanguageButton> changeLanguageButtons;
  FIELDS(titleText, closeButton, changeLanguageButtons)
};
