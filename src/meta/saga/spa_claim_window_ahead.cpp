#include "meta/saga/spa_claim_window_ahead.h"

#include <optional>

#include "app/g.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"

namespace {

struct Shows {
  Ref<SagaMapSpaLocationClaim> window;
  SagaMapSpaLocationClaim::ViewData claim;

  bool operator==(const Shows&) const = default;
};

class Ahead final : public WindowInSlotAhead<SagaMapSpaLocationClaim, Shows> {
 public:
  Ahead() : WindowInSlotAhead(&UIRoot::SpaLocationClaim) {}

  bool Comes() override {
    spa_ = G::lobbyUI ? G::lobbyUI->SpaWhoseClaimComesNext() : std::nullopt;
    return spa_.has_value();
  }
  bool CopyAhead() override {
    Slot().CloneAhead();
    return bool(Copy());
  }
  bool Fill() override {
    Window()->Fill(Shown().claim);
    return true;
  }

 private:
  Shows ShowsNow(const Ref<SagaMapSpaLocationClaim>& window) const override {
    return {window, SagaMapHandler::SpaClaimViewOf(*spa_)};
  }

  std::optional<int> spa_;
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& SpaClaimWindowAhead::Window() { return ahead; }
