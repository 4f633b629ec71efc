// The consent window: five panels that slide into one another, one of them with three switches.
#pragma once

#include "framework/consent/gdpr_manager.h"

class Button;

// Whoever opens the window calls Show each time; the same object can be shown again, since Show
// resets the choices, the faces and the panels. The other public methods answer to presses in the
// window.
class GDPRPrefab : public Component {
 public:
  // Outside the affected area it only opens the privacy policy.
  void Show(std::function<void()> inCloseCallback, GDPRPopupShowSource source);

  // The argument is the state that the player wants, not the one that was showing.
  void UI_SocialSwitchPressed(bool enabled);
  // Sets analytics and support together; advertising, despite the name, has a switch of its own.
  void UI_AnalyticsAdvertisingSupportSwitchPressed(bool enabled);
  void UI_AdvertisingSwitchPressed(bool enabled);
  // Anything short of full consent gets a last warning first.
  void UI_DataSettingConfirmPressed();
  void UI_HyperlinkPressed(const std::string& url);
  void OnAcceptPressed();
  // Closing never discards: the pending choices are saved as they stand.
  void OnClosePressed();

  // Each of these steps does nothing while another slide is still running.
  void ANIM_PlayAnimPanelIntroToPanelDetail() { Slide(PanelIntroduction, PanelDetail, kLeft); }
  void ANIM_PlayAnimPanelDetailToPanelDataSetting() { Slide(PanelDetail, PanelDataSetting, kLeft); }
  void ANIM_PlayAnimPanelDataSettingToPanelDataLimited() { Slide(PanelDataSetting, PanelDataLimited, kLeft); }
  void ANIM_PlayAnimPanelDataLimitedToPanelDataSetting() { Slide(PanelDataLimited, PanelDataSetting, kRight); }
  void ANIM_PlayAnimPanelWarningToPanelPanelDataSetting() { Slide(PanelWarningButton, PanelDataSetting, kRight); }
  void ANIM_PlayAnimPanelDataSettingToPanelDetail() { Slide(PanelDataSetting, PanelDetail, kRight); }

 private:
  // The sign of the travel: with -1 both panels move left and the new one enters from the right,
  // with 1 the reverse.
  static constexpr float kLeft = -1, kRight = 1;

  void OnCreated() override;
  void WireSwitch(const Ref<SceneObject>& on, const Ref<SceneObject>& off, void (GDPRPrefab::*pressed)(bool));
  void UpdateSocialSwitch(bool on);
  void UpdateOthersSwitch(bool on);
  void UpdateAdvertisementSwitch(bool on);
  void HideAllPanels();
  void Slide(Ref<SceneObject> from, Ref<SceneObject> to, float direction);
  Routine Transition(Ref<SceneObject> from, Ref<SceneObject> to, float direction);

  Ref<SceneObject> PanelsRoot;
  // A panel added here must also join the list in HideAllPanels, or it would stay visible behind
  // the others.
  Ref<SceneObject> PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton;
  // Two faces for each switch, one active at a time. Both need a Button component, which
  // WireSwitch fetches from them.
  Ref<SceneObject> SocialOn, SocialOff, OthersOn, OthersOff, AdvertisementOn, AdvertisementOff;
  // OnCreated wires all the buttons, so they must be set by then.
  std::vector<Ref<Button>> acceptButtons, closeButtons;
  Ref<Button> policyButton, moreButton, chooseButton, backButton, confirmButton, rethinkButton, reviewButton;
  FIELDS(PanelsRoot, PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton, SocialOn,
         SocialOff, OthersOn, OthersOff, AdvertisementOn, AdvertisementOff, acceptButtons, closeButtons, policyButton,
         moreButton, chooseButton, backButton, confirmButton, rethinkButton, reviewButton)

  GDPRData pending_;
  Routine transition_;
  // Replaced at each Show.
  std::function<void()> closeCallback;
};
