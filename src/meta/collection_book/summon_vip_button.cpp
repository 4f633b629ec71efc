/*
 * Shows saved VIP progress as a count of charges with a fill towards the next one, and asks for a
 * summon when pressed. The button's click signal leads through OnClick to SummonVip, which checks
 * the state of the level before it hands over to the customer status manager. RefreshVisual reads
 * the progress afresh, but a summon does not call it from here, so the caller has to refresh after
 * a change.
 */
#include "meta/collection_book/summon_vip_button.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SummonVipButton, UIElement);

void SummonVipButton::OnStart() { button->onClick.Add(this, &SummonVipButton::OnClick); }

void SummonVipButton::OnDestroyed() {
  // The button may be destroyed before this element, so it is tested first.
  if (button) button->onClick.Remove(this);
}

void SummonVipButton::OnClick() {
  UIElement::OnClick();
  SummonVip();
}

void SummonVipButton::SummonVip() {
  const auto& status = *G::customerStatusManager;
  if (status.DEBUG_ToggleVipSummonAuto || !G::gameState->TimeState.HasStarted ||
      G::levelProgress->LevelState != LevelState::Running || G::levelDataStorage->isTLSSaga)
    return;
  G::customerStatusManager->UseSummonVip();
}

void SummonVipButton::RefreshVisual() {
  const int progress = G::userData->specialCustomerUserData.vipProgress;
  constexpr int required = CustomerStatusManager::VIP_SUMMON_REQ, charges = CustomerStatusManager::VIP_SUMMON_CHARGE;
  // With 10 progress per charge and 3 charges, a progress of 25 holds 2 charges with remainder 5,
  // so the fill is 0.5 and the text 2/3. At 30 the remainder is 0, and the test for full charges
  // keeps the fill at 1.
  const int held = progress >= 1 ? static_cast<int>(std::floor(static_cast<float>(progress) / required)) : 0;
  const int remainder = progress % required;
  fill->fillAmount = held == charges ? 1 : remainder >= 1 ? static_cast<float>(remainder) / required : 0;
  progressText->SetText(fmt::format("{}/{}", held, charges));
}

void SummonVipButton::SpawnParticleVipProgress(Ref<Station> station) {
  const auto flights = G::uiRoot->UIAnimationView.GetWindow();
  if (!flights || !G::stationPresentationFactory) return;
  const Vec2 from = G::stationPresentationFactory->GetStationTimerPositionInverseTransformPoint(station);
  flights->SpawnSpecialParticles(SpecialParticleType::CustomerStatusVipProgress, 1, Vec3(from, 0), Owner()->Position(),
                                 Owner());
}
