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

class Ahead final : public WindowAhead {
 public:
  bool Comes() override {
    spa_ = G::lobbyUI ? G::lobbyUI->SpaWhoseClaimComesNext() : std::nullopt;
    return spa_.has_value();
  }
  Ref<SceneObject> Copy() const override {
    const Ref<SagaMapSpaLocationClaim> window = G::uiRoot->SpaLocationClaim.IfLoaded();
    return window ? window->Owner() : nullptr;
  }
  bool CopyAhead() override {
    G::uiRoot->SpaLocationClaim.CloneAhead();
    return bool(Copy());
  }
  bool Holds() const override { return G::uiRoot->SpaLocationClaim.IsOpen(); }
  bool ShowsOtherwise() override {
    window_ = G::uiRoot->SpaLocationClaim.IfLoaded();
    Shows now{window_, SagaMapHandler::SpaClaimViewOf(*spa_)};
    return std::exchange(shown_, now) != now;
  }
  bool Fill() override {
    window_->Fill(shown_.claim);
    return true;
  }

 private:
  Ref<SagaMapSpaLocationClaim> window_;
  std::optional<int> spa_;
  Shows shown_;
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& SpaClaimWindowAhead::Window() { return ahead; }
