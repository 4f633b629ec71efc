/*
 * Shows the managers a purchase brought, either one with its name or several side by side. A setup
 * method picks the layout, fills it and plays its sound, while Show opens the popup and starts the
 * reveal of the faces. The faces stay scaled to nothing until the reward flights have landed or
 * the wait runs out, then pop in. The reveal works on the portraits of both layouts, so it does
 * not depend on which setup was used.
 */
#include "offers/premium_managers/manager_obtained_popup.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ManagerObtainedPopup, UIPopup);

namespace {

using namespace PremiumManagerViews;

constexpr float kLongestWaitForFlights = 3;
constexpr float kFacePopSeconds = 0.3f;

std::vector<CurrencyDisplayData> ManagersAmong(const std::vector<PlayerCurrency>& rewards) {
  std::vector<CurrencyDisplayData> displays;
  // Wrapped as display data because the shared Managers filter works on that type.
  for (const PlayerCurrency& reward : rewards) displays.push_back({.Currency = reward});
  return Managers(displays);
}

}  // namespace

Task<bool> ManagerObtainedPopup::Show() {
  // Detached, so the wait for the flights runs beside the opening and does not hold it up.
  Detach(RevealFacesAfterTheFlights());
  co_return co_await UIPopup::Show();
}

// A flight that never lands, should one, keeps no face hidden for long.
Task<> ManagerObtainedPopup::RevealFacesAfterTheFlights() {
  std::vector<Ref<SceneObject>> faces{singlePortrait->Owner()};
  for (const Ref<Image>& portrait : comboPortraits) faces.push_back(portrait->Owner());
  // Hidden by scale, which leaves the active flags to the setup methods. This has to come before
  // the first wait, or the faces would be seen before the flights land.
  for (const Ref<SceneObject>& face : faces) face->SetLocalScale(Vec3(0));
  // The purchase's flights are asked for once the window has opened, in the same frame.
  co_await NextFrame();
  // From here on only local values are used, so the wait does not read the popup's members again.
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  // Measured in real time: a wait that starts at 10.0 seconds ends after 13.0 at the latest, and
  // at once if there is no flight view.
  const double givenUpAt = Frame::RealTime() + kLongestWaitForFlights;
  co_await Until(
      [flights, givenUpAt] { return !flights || !flights->HasFlightsInTheAir() || Frame::RealTime() > givenUpAt; });
  for (const Ref<SceneObject>& face : faces) Tweens::Scale(face, 1, kFacePopSeconds).SetEase(Ease::OutBack);
}

void ManagerObtainedPopup::OnCreated() {
  confirmButton->onClick.Add(this, [this] { Detach(Hide()); });
}

void ManagerObtainedPopup::SetupTexts() {
  descText->SetCopyKey("Popup_IAP_PremiumManagerMegaPack_Purchase_Success_Splash_Desc");
  TrySetCopyKey(confirmButton->txt, "Popup_IAP_PremiumManagerMegaPack_Purchase_Success_Splash_Tap");
}

void ManagerObtainedPopup::ShowSingle(int managerId, bool isTLS) {
  SetupTexts();
  // Both roots are set each time, so a layout left by an earlier setup does not stay visible.
  rootSingle->SetActive(true);
  rootCombo->SetActive(false);
  TrySetSprite(singlePortrait, Portrait(managerId, isTLS));
  singleName->SetText(Name(managerId, isTLS));
  G::audioPlayer->PlayClip(AudioType::manager_join_single);
}

void ManagerObtainedPopup::SetupPack(const std::vector<PlayerCurrency>& rewards) {
  const auto managers = ManagersAmong(rewards);
  // Without a manager among the rewards, the single layout is still filled, using id 0.
  if (managers.empty()) return ShowSingle(0, false);
  // A pack holds one manager; should it hold more, the last is the one named.
  const CurrencyDisplayData& manager = managers.back();
  ShowSingle(PortraitId(manager), IsTimeLimitedSpaManager(manager));
}

void ManagerObtainedPopup::SetupPack(int managerId, bool isTLS) { ShowSingle(managerId, isTLS); }

void ManagerObtainedPopup::SetupCombo(const std::vector<PlayerCurrency>& rewards) {
  SetupTexts();
  rootSingle->SetActive(false);
  rootCombo->SetActive(true);
  std::vector<std::string> names;
  const auto managers = ManagersAmong(rewards);
  // Slots beyond the number of managers are switched off: with two managers and three slots, the
  // third is hidden.
  for (size_t i = 0; i < comboSlots.size(); ++i) comboSlots[i]->SetActive(i < managers.size());
  for (size_t i = 0; i < managers.size(); ++i) {
    const bool tls = IsTimeLimitedSpaManager(managers[i]);
    names.push_back(Name(managers[i].Currency.id, tls));
    // The name is already stored at this point, so a manager without a portrait slot still appears
    // in the joined names. Four managers on three portraits give three faces and four names.
    if (i >= comboPortraits.size()) continue;
    TrySetSprite(comboPortraits[i], Portrait(PortraitId(managers[i]), tls));
    // The level texts are a separate list and may be shorter than the portraits, so they need
    // their own bound.
    if (i < comboLevels.size()) {
      comboLevels[i]->SetText(tls ? BundleEventLevel()
                                  : LevelRange("Popup_IAP_PremiumManagerMegaPack_Level", managers[i].Currency.id));
    }
  }
  comboNames->SetText(Join(names, ", "));
  G::audioPlayer->PlayClip(AudioType::manager_join_bundle);
}
