#include "meta/saga/spa_claim_window_ahead.h"

#include <vector>

#include "app/g.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "meta/saga/saga_map_spa_view.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"

namespace {

struct Shows {
  Ref<SagaMapSpaLocationClaim> window;
  SagaMapSpaLocationClaim::ViewData claim;

  bool operator==(const Shows&) const = default;
};

class Ahead final : public WindowInSlotAhead<SagaMapSpaLocationClaim, Shows, int> {
 public:
  Ahead() : WindowInSlotAhead(&UIRoot::SpaLocationClaim, &LobbyUI::SpaWhoseClaimComesNext) {}

  bool Fill() override {
    Window()->Fill(Shown().claim);
    return true;
  }
  // Its button flies the spa's gifts to their counters as it closes, under her line on the new spa, and they sparkle
  // on the counters as they land.
  std::vector<BranchToCome> Beside() override {
    std::vector<BranchToCome> beside = WindowsAhead::FlightsOfTheGifts(Shown().claim.Currencies);
    // Once it is claimed, the spa's pin leads to its upgrades, the lobby's note moves on to the spa after it, Play to
    // the spa's first level, and the lives that it gives count down. Her place under her line keeps clear of the pin's
    // panel as its first frames lay it out.
    if (const Ref<SagaMapSpaView> pin = G::sagaMapService->GetSpaButton(ComesFor())) {
      if (Ref<SceneObject> upgrades = pin->UpgradesPanelAsClaimed())
        beside.push_back({std::move(upgrades), {.readAsItStands = true}});
    }
    if (std::optional<BranchToCome> note = G::lobbyUI->NextSpaNoteAsClaimed(ComesFor())) beside.push_back(*note);
    // Play moves on to the new spa's first level, whose look may not be the one that it shows now.
    if (std::optional<BranchToCome> play = G::lobbyUI->PlayInItsOtherLook()) beside.push_back(*play);
    for (const CurrencyDisplayData& gift : Shown().claim.Currencies) {
      if (gift.Currency.type != CurrencyType::InfiniteEnergy) continue;
      const DateTime now = G::time->NowDateTime();
      const DateTime end = G::energyService->GetInfiniteEnergyTime().value_or(now).AddSeconds(gift.Currency.count);
      if (std::optional<BranchToCome> lives = G::lobbyUI->LivesAsUnlimitedUntil(end)) beside.push_back(*lives);
    }
    return beside;
  }

 private:
  Shows ShowsNow(const Ref<SagaMapSpaLocationClaim>& window) const override {
    return {window, SagaMapHandler::SpaClaimViewOf(ComesFor())};
  }
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& SpaClaimWindowAhead::Window() { return ahead; }
