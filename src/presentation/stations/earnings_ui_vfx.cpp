/*
 * Keeps a particle effect above the cash register, plays it when that station's assistance ends,
 * and halts it with the game.
 */
#include "presentation/stations/earnings_ui_vfx.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene_object.h"
#include "presentation/widget_placement.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"

REGISTER_CLASS(EarningsUIVFX, Component);

void EarningsUIVFX::OnStart() { customerStation = G::stationFactory->GetCashRegisterStation(); }

void EarningsUIVFX::OnUpdate() {
  if (customerStation) PlaceAbove(particleParent, customerStation->Owner()->Position());
}

void EarningsUIVFX::PauseGame(bool paused) {
  if (!customerStation || !(customerStation->HasCustomer() || customerStation->IsRegister())) return;
  if (!vfxParticleSystem->IsRunning()) return;
  // Resuming restarts only an effect that is paused, so the end of a pause does not set off a
  // shower by itself.
  if (paused) {
    vfxParticleSystem->Pause();
  } else if (vfxParticleSystem->IsPaused()) {
    vfxParticleSystem->Play();
  }
}

void EarningsUIVFX::OnAssistanceEnded(Ref<CustomerStation> objStation) {
  // Other stations' endings are ignored.
  if (objStation == customerStation) vfxParticleSystem->Play();
}
