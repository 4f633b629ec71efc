/*
 * Runs a bonus icon and a floating message above a customer station. Setup pins the widget in
 * place and hides both, after which each is driven on its own. The icon belongs to the tag kept in
 * currentTag, which decides whether a hide request applies and whether the boosted mark may show.
 * The message is a routine that is restarted for a new text.
 */
#include "presentation/stations/customer_status_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/customer_status_object.h"

REGISTER_CLASS(CustomerStatusUI, Component);

void CustomerStatusUI::Setup(Vec3 worldPosition) {
  WorldPin::Pin(Owner(), worldPosition);
  SetActive(true);
  rootPositiveEffectIcon->SetActive(false);
  floatingTextView->SetActive(false);
}

void CustomerStatusUI::TryShowPositiveEffectIcon(const StringHash& tag) {
  const auto sprite = G::asset->GetSprite("vip_effect_" + tag.Value, true);
  // A tag without a sprite leaves the present icon and its tag as they are.
  if (!sprite) return;
  positiveEffectIcon->sprite = sprite;
  currentTag = tag;
  rootPositiveEffectIcon->SetActive(true);
}

void CustomerStatusUI::HidePositiveEffectIcon(const StringHash& tag) {
  // Only the tag now on display can take the icon down, so the end of an earlier bonus does not
  // remove the icon of a later one.
  if (tag != currentTag) return;
  currentTag = StringHash::Empty();
  rootPositiveEffectIcon->SetActive(false);
}

void CustomerStatusUI::TryShowBoosted(bool show) {
  // Hiding always goes through, while showing needs a current tag that has a value.
  if (!show || !currentTag.NoValue) rootBoosted->SetActive(show);
}

void CustomerStatusUI::ShowFloatingText(CustomerStatusEffectType effect, CustomerCompanionType companion) {
  if (effect == CustomerStatusEffectType::LeftDirtOnStations) {
    floatingText->SetCopyKey("FloatingText_Gameplay_CustomerTreat_Dirty");
    G::audioPlayer->PlayClip(AudioType::customerstatus_station_dirty);
  } else if (effect == CustomerStatusEffectType::CompanionOccupyStation) {
    floatingText->SetCopyKey("FloatingText_Gameplay_CustomerTreat_Pet");
    if (companion == CustomerCompanionType::PetA) G::audioPlayer->PlayClip(AudioType::customerstatus_pet_barking);
    if (companion == CustomerCompanionType::PetB) G::audioPlayer->PlayClip(AudioType::customerstatus_pet_meowing);
  } else {
    floatingText->SetText("&&&");
  }
  // Without the stop, the earlier routine would hide the new text when its own two seconds ran
  // out: a text shown 1.5 seconds later would last half a second.
  floatingTextRoutine.Stop();
  floatingTextRoutine = FloatText();
}

Routine CustomerStatusUI::FloatText() {
  constexpr float kSecondsShown = 2;
  // A view that is already up goes off until the end of the frame, so the new message is a fresh
  // activation.
  if (floatingTextView->ActiveSelf()) {
    floatingTextView->SetActive(false);
    co_await EndOfFrame();
  }
  floatingTextView->SetActive(true);
  co_await Delay(kSecondsShown);
  floatingTextView->SetActive(false);
}
