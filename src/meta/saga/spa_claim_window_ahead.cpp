#include "meta/saga/spa_claim_window_ahead.h"

#include <vector>

#include "app/g.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "ui/animation/ui_animation_view.h"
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

  bool CopyAhead() override {
    Slot().CloneAhead();
    return bool(Copy());
  }
  bool Fill() override {
    Window()->Fill(Shown().claim);
    return true;
  }
  // Its button flies the spa's gifts to their counters as it closes, under her lesson's line on the new spa.
  std::vector<Ref<SceneObject>> Beside() override {
    const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
    if (!flights) return {};
    std::vector<CurrencyType> gifts;
    for (const CurrencyDisplayData& gift : Shown().claim.Currencies) gifts.push_back(gift.Currency.type);
    return flights->FlightsAhead(gifts);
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
