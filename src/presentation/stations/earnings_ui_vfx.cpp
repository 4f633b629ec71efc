#include "presentation/stations/earnings_ui_vfx.h"

#include "engine/core/not_built.h"

void EarningsUIVFX::PauseGame(bool paused) { NOT_BUILT(); }

void EarningsUIVFX::OnAssistanceEnded(Ref<CustomerStation> objStation) { NOT_BUILT(); }

void EarningsUIVFX::OnStart() { NOT_BUILT(); }

void EarningsUIVFX::OnUpdate() { NOT_BUILT(); }
