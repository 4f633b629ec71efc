/*
 * Brings a buff's icon into the HUD and then counts its time down. Setup stores the buff, waits,
 * hides the view and shows it again by way of a particle flight from the stage; only then does the
 * update begin to drain the fill. The waits share the cancellation source `arrival`, which Reset
 * cancels and replaces.
 */
#include "presentation/hud/customer_status_buff_timer_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/level_lookups.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/game_state.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(CustomerStatusBuffTimerUI, UIView);

namespace {

constexpr const char* IMAGE_NAME = "vip_buff_";
constexpr float kSecondsBeforeFlight = 1;
constexpr float kFlightSeconds = 1;

}  // namespace

Task<> CustomerStatusBuffTimerUI::Setup(CustomerStatusEffectType buff, float duration) {
  buffType = buff;
  timeRemaining = totalDuration = duration;
  fill->fillAmount = 1;
  // The sprite name is the prefix plus the enumerator's name, so renaming an enumerator changes
  // which sprite is looked up.
  ShowSprite(imageBuff, G::asset->GetSprite(IMAGE_NAME + EnumName(buff)));

  co_await Delay(kSecondsBeforeFlight, arrival.Token());
  co_await Hide(true, false);
  co_await Show();
  // The countdown starts only here, so the wait and the flight take nothing off the duration.
  isActive = true;
}

// A fresh source is swapped in as the old one is cancelled, so that a later Setup gets a token
// that is not already cancelled.
void CustomerStatusBuffTimerUI::Reset() {
  // A buff that is still on its way must not turn up in the next level.
  std::exchange(arrival, {}).Cancel();
  isActive = false;
  Detach(Hide(true, false));
}

Task<bool> CustomerStatusBuffTimerUI::Show() {
  const CancellationToken token = arrival.Token();
  // Only an active child gets its place in the row, which is where the flight goes.
  SetActive(true);
  // The rebuild settles the position that the flight reads later; the view is then hidden again
  // until the particle has had its second to arrive.
  Layout::Rebuild(Owner()->Parent());
  SetActive(false);

  co_await Until([this] { return !isAnimating; }, token);
  FlyFromStage();
  co_await Delay(kFlightSeconds, token);
  co_return co_await UIView::Show();
}

void CustomerStatusBuffTimerUI::FlyFromStage() {
  const auto hud = G::hudPresentationFactory->Owner();
  const bool isSpeed = buffType == CustomerStatusEffectType::GivePlayerBoostSpeedOnExit;
  const auto type =
      isSpeed ? SpecialParticleType::VipBuffPlayerBoostSpeed : SpecialParticleType::VipBuffFasterStationsService;
  // The start is converted to the HUD's local space, while the target is the owner's own position.
  const Vec3 source = hud->InverseTransformPoint(G::stationPresentationFactory->GetVipBuffUiPosition());
  G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(type, 1, source, Owner()->Position(), Owner());
}

void CustomerStatusBuffTimerUI::OnUpdate() {
  if (!isActive || G::gameState->TimeState.GamePaused) return;
  timeRemaining -= Frame::DeltaTime();
  // With 3 of 12 seconds left the fill is 0.25.
  fill->fillAmount = InverseLerp(0, totalDuration, timeRemaining);
  if (timeRemaining > 0) return;
  // Cleared before hiding, or the next update would find the time still used up and start another
  // hide.
  isActive = false;
  Detach(Hide());
}
