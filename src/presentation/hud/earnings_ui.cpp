#include "presentation/hud/earnings_ui.h"

#include "engine/core/not_built.h"

void EarningsUI::UpdateEarningsText() { NOT_BUILT(); }

void EarningsUI::OnCreated() { NOT_BUILT(); }

void EarningsUI::OnUpdate() { NOT_BUILT(); }

void EndGameEarningsUI::OnUpdate() { NOT_BUILT(); }
