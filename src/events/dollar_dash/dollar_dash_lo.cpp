/*
 * Fills the dollar dash's panel from the manager's progress and dresses it in plain or themed art.
 * The bar and the text both come from the manager, so they agree with the lobby badge.
 */
#include "events/dollar_dash/dollar_dash_lo.h"

#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(DollarDashLO, LiveOpPanel);

void DollarDashLO::SetUpPreLevel() {
  BindClick([] { G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual); });
  const DollarDashManager& dash = *G::DollarDashManager;
  // The bar stops at full while the text may pass it: 140 points of 100 give a full bar and
  // "140/100".
  fillImage->fillAmount = dash.GetCurrentBarFill();
  TrySetText(progressText, dash.GetProgressText());
  const LiveEventManager& events = *G::liveEventManager;
  // The first-time event wears the plain look.
  if (!events.IsLiveOpsActive(LiveOpsType::CashFrenzy) || !G::userData->dollarDashData.hasDoneFTUE) {
    SetPlainSprite(bgImage, spriteNameBgImage);
    SetPlainSprite(characterImage, spriteNameCharacterImage);
    return;
  }
  // Reached only while a scheduled event is active, as the return above keeps the first-time event
  // from asking for a schedule's theme.
  const std::string theme = events.GetLiveOpsConfig(LiveOpsType::CashFrenzy)->themeId;
  SetThemedSprite(bgImage, spriteNameBgImage, theme);
  SetThemedSprite(characterImage, spriteNameCharacterImage, theme);
}
