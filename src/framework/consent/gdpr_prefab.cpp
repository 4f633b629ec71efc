/*
 * Runs the consent window on a working copy of the player's choices. Show copies them from the
 * manager into pending_, sets the switch faces and opens the panel that fits the source. Switch
 * presses change only pending_ and the faces, while the navigation buttons slide from panel to
 * panel. Accepting and closing both end in OnClosePressed, which saves pending_ through the
 * manager before the caller's callback runs.
 */
#include "framework/consent/gdpr_prefab.h"

#include "app/app_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/button.h"
#include "framework/util/common_extensions.h"
#include "framework/zoq.h"
#include "platform/device.h"

REGISTER_CLASS(GDPRPrefab, Component);

namespace {

constexpr float kSlideSeconds = 0.25f;

void ShowFace(const Ref<SceneObject>& onFace, const Ref<SceneObject>& offFace, bool on) {
  onFace->SetActive(on);
  offFace->SetActive(!on);
}

}  // namespace

void GDPRPrefab::OnCreated() {
  for (const auto& button : acceptButtons) button->onClick.Add(this, &GDPRPrefab::OnAcceptPressed);
  for (const auto& button : closeButtons) button->onClick.Add(this, &GDPRPrefab::OnClosePressed);
  policyButton->onClick.Add(this, [this] { UI_HyperlinkPressed(AppConfig::Instance()->GetPrivacyPolicyLink()); });
  moreButton->onClick.Add(this, &GDPRPrefab::ANIM_PlayAnimPanelIntroToPanelDetail);
  chooseButton->onClick.Add(this, &GDPRPrefab::ANIM_PlayAnimPanelDetailToPanelDataSetting);
  backButton->onClick.Add(this, &GDPRPrefab::ANIM_PlayAnimPanelDataSettingToPanelDetail);
  confirmButton->onClick.Add(this, &GDPRPrefab::UI_DataSettingConfirmPressed);
  rethinkButton->onClick.Add(this, &GDPRPrefab::ANIM_PlayAnimPanelDataLimitedToPanelDataSetting);
  reviewButton->onClick.Add(this, &GDPRPrefab::ANIM_PlayAnimPanelWarningToPanelPanelDataSetting);
  WireSwitch(SocialOn, SocialOff, &GDPRPrefab::UI_SocialSwitchPressed);
  WireSwitch(OthersOn, OthersOff, &GDPRPrefab::UI_AnalyticsAdvertisingSupportSwitchPressed);
  WireSwitch(AdvertisementOn, AdvertisementOff, &GDPRPrefab::UI_AdvertisingSwitchPressed);
}

void GDPRPrefab::WireSwitch(const Ref<SceneObject>& on, const Ref<SceneObject>& off,
                            void (GDPRPrefab::*pressed)(bool)) {
  // The face on show is the one that gets pressed, so a press asks for the opposite state: the On
  // face passes false and the Off face true.
  on->GetComponent<Button>()->onClick.Add(this, std::bind_front(pressed, this, false));
  off->GetComponent<Button>()->onClick.Add(this, std::bind_front(pressed, this, true));
}

void GDPRPrefab::Show(std::function<void()> inCloseCallback, GDPRPopupShowSource source) {
  // A slide left running would go on moving and showing its own panels after the new one is chosen
  // below.
  transition_.Stop();
  closeCallback = std::move(inCloseCallback);
  pending_ = Zoq::GDPR()->data;
  UpdateSocialSwitch(pending_.facebookEnabled);
  // Analytics and support share this switch, and analytics alone decides its face.
  UpdateOthersSwitch(pending_.analyticsEnabled);
  UpdateAdvertisementSwitch(pending_.advertisingEnabled);
  HideAllPanels();
  if (!pending_.affectedArea) return UI_HyperlinkPressed(AppConfig::Instance()->GetPrivacyPolicyLink());

  // The source picks one of these three; PanelDetail and PanelDataLimited are reached only by
  // sliding.
  PanelIntroduction->SetActive(source == GDPRPopupShowSource::Initialize);
  PanelDataSetting->SetActive(source == GDPRPopupShowSource::ButtonSetting);
  PanelWarningButton->SetActive(source == GDPRPopupShowSource::ButtonWarning);
  PanelsRoot->SetActive(true);
}

void GDPRPrefab::UI_SocialSwitchPressed(bool enabled) {
  pending_.facebookEnabled = enabled;
  UpdateSocialSwitch(enabled);
}

void GDPRPrefab::UI_AnalyticsAdvertisingSupportSwitchPressed(bool enabled) {
  pending_.analyticsEnabled = pending_.supportEnabled = enabled;
  UpdateOthersSwitch(enabled);
}

void GDPRPrefab::UI_AdvertisingSwitchPressed(bool enabled) {
  pending_.advertisingEnabled = enabled;
  UpdateAdvertisementSwitch(enabled);
}

void GDPRPrefab::UI_DataSettingConfirmPressed() {
  if (pending_.AllGiven()) return OnClosePressed();
  // Nothing is saved yet: a refusal, say of facebook alone, waits in pending_ until the window is
  // closed or everything is accepted.
  ANIM_PlayAnimPanelDataSettingToPanelDataLimited();
}

void GDPRPrefab::UI_HyperlinkPressed(const std::string& url) { Application::OpenURL(url); }

void GDPRPrefab::OnAcceptPressed() {
  // Has to be set before closing, because OnClosePressed saves whatever pending_ holds. The switch
  // faces follow at the next Show.
  pending_.analyticsEnabled = pending_.supportEnabled = pending_.advertisingEnabled = pending_.facebookEnabled = true;
  OnClosePressed();
}

void GDPRPrefab::OnClosePressed() {
  Zoq::GDPR()->SaveGDPR(pending_.analyticsEnabled, pending_.supportEnabled, pending_.advertisingEnabled,
                        pending_.facebookEnabled);
  PanelsRoot->SetActive(false);
  // Comes last, so the callback already finds the new choices in the manager and the window
  // hidden.
  TryInvoke(closeCallback);
}

void GDPRPrefab::UpdateSocialSwitch(bool on) { ShowFace(SocialOn, SocialOff, on); }

void GDPRPrefab::UpdateOthersSwitch(bool on) { ShowFace(OthersOn, OthersOff, on); }

void GDPRPrefab::UpdateAdvertisementSwitch(bool on) { ShowFace(AdvertisementOn, AdvertisementOff, on); }

void GDPRPrefab::HideAllPanels() {
  for (const auto& panel : {PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton}) {
    panel->SetActive(false);
    // A slide that was stopped or has just ended leaves its panels off centre, so hiding also puts
    // them back.
    panel->SetAnchoredPosition({0, 0});
  }
}

void GDPRPrefab::Slide(Ref<SceneObject> from, Ref<SceneObject> to, float direction) {
  // A press during a slide is dropped, so two transitions never move the panels at once.
  if (!transition_.IsRunning()) transition_ = Transition(from, to, direction);
}

// Takes the panels by value, because the coroutine goes on using them for many frames after Slide
// has returned.
Routine GDPRPrefab::Transition(Ref<SceneObject> from, Ref<SceneObject> to, float direction) {
  HideAllPanels();
  from->SetActive(true);
  to->SetActive(true);
  // Example: a width of 1000 and kLeft give -1000. The old panel then goes from 0 towards -1000
  // and the new one from 1000 towards 0; at progress 0.5 they stand at -500 and 500.
  const float distance = from->Size().x * direction;
  for (float progress = 0; progress < 1; progress += Frame::DeltaTime() / kSlideSeconds) {
    from->SetAnchoredPosition({distance * progress, 0});
    to->SetAnchoredPosition({distance * (progress - 1), 0});
    co_await NextFrame();
  }
  // The loop ends without placing the panels at progress 1, so this sets the new one exactly at 0
  // and drops the old one.
  HideAllPanels();
  to->SetActive(true);
}
