// Warns of what quitting a level would cost. Its button steps through the pages, and quits on the last.
#pragma once

#include "ui/near_miss/last_chance_popup.h"

class CustomButton;
class Image;
class Sprite;
class Text;

// One window serves event levels and usual ones in turn, so whatever one dressing changes on the
// shared images the next must set back.
class AboutToLoseWindow : public LastChancePopup {
 public:
  enum class LoseAction { Quit, Restart };

  // The action replaces that of the call before and may be empty, in which case confirming only
  // closes the window.
  Task<> SetUp(LoseAction loseAction, std::function<void()> action);

 private:
  // These names are looked up among the world's sprites, and only on an event level.
  static constexpr const char* popupOuterBGSpriteName = "TLS_popup_bg_outer";
  static constexpr const char* popupInnerBGSpriteName = "TLS_popup_bg_inner";
  static constexpr const char* popupTitleBGSpriteName = "TLS_popup_title";
  static constexpr const char* talveniaSad = "talvenia-sad-full";
  static constexpr const char* spriteTLSBlockProgressName = "TLS_block_level_progress";

  void OnCreated() override;
  void Dress(bool tls);
  void SetQuitTexts(bool tls);
  Pages LastTryWindows();
  void DoAction();
  Task<> AnimateHide();
  void OnClose();

  Ref<CustomButton> closeButton, actionButton;
  Ref<Text> actionText, headerText, descriptionText;
  // Optional, so its text is set through TrySetText, unlike the labels above.
  OptionalRef<Text> energyLabel;
  Ref<Image> popupOuterBG, popupInnerBG, popupTitleBG;
  Ref<SceneObject> rootTls;
  Ref<Image> tlsHeroine, tlsProgressBackground;
  Ref<class TimeLimitedSpaLevelProgressView> levelProgressView;
  FIELDS(closeButton, actionButton, actionText, headerText, descriptionText, energyLabel, popupOuterBG, popupInnerBG,
         popupTitleBG, rootTls, tlsHeroine, tlsProgressBackground, levelProgressView)

  std::function<void()> Action;
  bool confirmed = false;  // The buttons stay on the screen while it closes.
  // What a usual level's dressing puts back, taken once as the window is created.
  Ref<Sprite> defaultPopupOuterBGSprite, defaultPopupInnerBGSprite, defaultPopupTitleBGSprite;
};
