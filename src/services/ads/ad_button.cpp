/*
 * Switches a rewarded-video button between its blue look and the grey one, and passes animation
 * triggers on to an animator that may be absent.
 */
#include "services/ads/ad_button.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(AdButton, Component);

void AdButton::SetStateActive(bool active) {
  TrySetSprite(imageBg, G::asset->GetSprite(active ? "ui_common_button_blue_ad" : "ui_common_button_grey_ad"));
  // The countdown shows exactly while the button is grey.
  rootTimer->SetActive(!active);
}

void AdButton::SetAnimatorTrigger(std::string_view trigger) { TrySetTrigger(animator, trigger); }
