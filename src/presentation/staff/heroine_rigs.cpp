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

void HeroineRig::DressPart(const Ref<Image>& image, const std::string& name, bool themed) {
  ShowSprite(image, themed ? G::asset->GetWorldSprite(name) : G::asset->GetSprite(name));
}

void HeroineRig::Dress(const std::string& pose, const std::string& move, bool themed) {
  drawn->SetActive(themed);
  figure->Owner()->SetActive(!themed);
  if (!themed) {
    figure->Play(move);
    return;
  }
  if (uiAssetGatherer) uiAssetGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  DressPart(imgTLSHatBack, "hat_back_" + pose, true);
  DressPart(imgTLSHatFront, "hat_front_" + pose, true);
  DressPart(imgBody, "body_" + pose, true);
  DressPart(imgHairTail, "tail", true);
}

void TalveniaHappy::Refresh(bool forceTLS) {
  const bool themed = forceTLS || InTimeLimitedSpa();
  Dress("happy", "Win", themed);
  if (!themed) return;
  DressPart(imgHandLeft, "L_hand_happy", true);
  DressPart(imgHandRight, "R_hand_happy", true);
}

void TalveniaSad::Refresh() {
  const bool themed = InTimeLimitedSpa();
  Dress("sad", "Lose", themed);
  if (themed) DressPart(imgHand, "hand_sad", true);
}
