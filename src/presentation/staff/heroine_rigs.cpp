#include "presentation/staff/heroine_rigs.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(HeroineRig, Component);
REGISTER_CLASS(TalveniaHappy, HeroineRig);
REGISTER_CLASS(TalveniaSad, HeroineRig);

void HeroineRig::DressPart(const Ref<Image>& image, const std::string& name, bool themed) {
  ShowSprite(image, themed ? G::asset->GetWorldSprite(name) : G::asset->GetSprite(name));
}

void HeroineRig::Dress(const std::string& pose, bool themed) {
  if (uiAssetGatherer) uiAssetGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  rootTLSHatBack->SetActive(themed);
  rootTLSHatFront->SetActive(themed);
  if (themed) {
    DressPart(imgTLSHatBack, "hat_back_" + pose, true);
    DressPart(imgTLSHatFront, "hat_front_" + pose, true);
  }
  DressPart(imgBody, "body_" + pose, themed);
  DressPart(imgHairTail, themed ? "tail" : "tail_" + pose, themed);
}

void TalveniaHappy::Refresh(bool forceTLS) {
  const bool themed = forceTLS || InTimeLimitedSpa();
  Dress("happy", themed);
  DressPart(imgHandLeft, "L_hand_happy", themed);
  DressPart(imgHandRight, "R_hand_happy", themed);
}

void TalveniaSad::Refresh() {
  const bool themed = InTimeLimitedSpa();
  Dress("sad", themed);
  DressPart(imgHand, "hand_sad", themed);
}
