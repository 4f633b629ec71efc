/*
 * Shows the lobby badge while the chained offer runs and rewrites its remaining time about once a
 * second. The offer's manager calls Setup again when the offer starts or ends, so Setup has to be
 * repeatable.
 */
#include "offers/chained_offer/chained_offer_badge.h"

#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ChainedOfferBadge, HUDView);

namespace {
constexpr float kTimerRefreshSeconds = 1;
}

void ChainedOfferBadge::Setup() {
  const bool active = G::ChainedOfferManager->IsChainedOfferActive();
  Owner()->SetActive(active);
  if (active) {
    txtTitle->SetCopyKey("HUD_IAP_ChainedOffer_Title");
    // Without this, each repeated Setup would add another handler and one tap would open the popup
    // several times.
    btn->onClick.Clear();
    btn->onClick.Add(this, &ChainedOfferBadge::OnClick);
    WriteTimer();
  }
  // Emptied first for the same reason, or the slots would pile up.
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities) {
    priorities.push_back(slot.chainedOfferPriority);
  }
}

void ChainedOfferBadge::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  // Subtracting keeps the surplus: 1.02 leaves 0.02, so the timer does not drift.
  dtBuffer -= kTimerRefreshSeconds;
  WriteTimer();
}

void ChainedOfferBadge::WriteTimer() {
  txtTimer->Write([] { return ToPrettySimpleTime(G::ChainedOfferManager->GetTimeRemaining(), 0, false, false); });
}

void ChainedOfferBadge::OnClick() {
  G::uiRoot->ShowChainedOfferPopup();
  G::gameSupport->trackingHandler->TrackProductViewedChainedOffer("icon", "lobby_hud");
}
