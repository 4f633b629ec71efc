#include "meta/saga/map_chest_claim_ahead.h"

#include <vector>

#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"

namespace {

struct Shows {
  Ref<SagaMapChestClaim> window;
  std::vector<CurrencyDisplayData> rewards;

  bool operator==(const Shows&) const = default;
};

class Ahead final : public WindowInSlotAhead<SagaMapChestClaim, Shows, int> {
 public:
  Ahead() : WindowInSlotAhead(&UIRoot::MapChestClaim, &LobbyUI::ChestWhoseClaimComesNext) {}

  // Filled in as the map's chest flow fills it, never in the event spa's look; its animator is told the chest's look
  // only as it opens.
  bool Fill() override {
    Window()->Fill(Shown().rewards, false);
    return true;
  }
  BranchAhead::Opening HowItOpens() const override { return Window()->HowItOpens(); }
  // Its button flies the chest's rewards to their counters as it closes, where its closing frames rasterised a
  // picture or two of the flights and of their sparkles on the counters. The window of the level that the chest's
  // flow opens then, with no rest between, is made first: its first frame would rasterise dozens.
  std::vector<BranchToCome> Beside() override { return WindowsAhead::FlightsOfTheGifts(Shown().rewards); }
  bool BesideAfterTheOthers() const override { return true; }

 private:
  Shows ShowsNow(const Ref<SagaMapChestClaim>& window) const override {
    return {window, SagaMapHandler::ChestClaimViewOf(ComesFor()).value_or(std::vector<CurrencyDisplayData>{})};
  }
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& MapChestClaimAhead::Window() { return ahead; }
