/*
 * Shows the heroine on a result screen in one of two ways: a figure playing a move, or a costume
 * of drawn sprites. Refresh picks the way and passes the pose and move to Dress, which switches
 * the roots and then either plays the move or fills the shared layers. The hands are left to the
 * subclasses, since one pose has two hand images and the other has one.
 */
#include "presentation/staff/heroine_rigs.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"
#include "ui/widgets/figure_portrait.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(HeroineRig, Component);
REGISTER_CLASS(TalveniaHappy, HeroineRig);
REGISTER_CLASS(TalveniaSad, HeroineRig);

// Her costume's own parts: a theme without one is a fault of its content, and is reported.
void HeroineRig::DressPart(const Ref<Image>& image, const std::string& name) {
  ShowSprite(image, G::asset->RequireWorldSprite(name));
}

// A theme's hat may have no back or no front: that layer stays empty.
void HeroineRig::DressHat(const Ref<Image>& image, const std::string& name) {
  ShowSprite(image, G::asset->GetWorldSprite(name));
}

void HeroineRig::Dress(const std::string& pose, const std::string& move, bool themed) {
  drawn->SetActive(themed);
  rootTLSHatBack->SetActive(themed);
  rootTLSHatFront->SetActive(themed);
  figure->Owner()->SetActive(!themed);
  if (!themed) {
    figure->Play(move);
    return;
  }
  // Requested before the sprites below are looked up. With the pose "happy" those are
  // "hat_back_happy", "hat_front_happy" and "body_happy"; the tail is the same for both poses.
  if (uiAssetGatherer) uiAssetGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  DressHat(imgTLSHatBack, "hat_back_" + pose);
  DressHat(imgTLSHatFront, "hat_front_" + pose);
  DressPart(imgBody, "body_" + pose);
  DressPart(imgHairTail, "tail");
}

void TalveniaHappy::Refresh(bool forceTLS) {
  const bool themed = forceTLS || InTimeLimitedSpa();
  Dress("happy", "Win", themed);
  if (!themed) return;
  DressPart(imgHandLeft, "L_hand_happy");
  DressPart(imgHandRight, "R_hand_happy");
}

void TalveniaSad::Refresh() {
  const bool themed = InTimeLimitedSpa();
  Dress("sad", "Lose", themed);
  if (themed) DressPart(imgHand, "hand_sad");
}
