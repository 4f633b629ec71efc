// Signals of live events, collections and social features.
#include "app/g.h"
#include "app/signals/f.h"
#include "events/spa_pass/spa_pass_service.h"
#include "ui/energy/energy_service.h"

void F::SpecialEventsRefreshed() {
  G::energyService->OnSpecialEventsRefreshed();
  G::spaPassService->OnSpecialEventsRefreshed();
  NOT_BUILT();  // The lobby's badges are not told yet.
}
