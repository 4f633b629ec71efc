/*
 * Turns a snapshot of the pot into one of three looks: filling, ready to collect or full. SetUp
 * keeps just what the countdown needs, so OnUpdate can redraw the timers from the badge's own
 * fields. OnPiggyUpdated passes a newer snapshot through SetUp when the helper has one. Past the
 * end time the badge leaves the lobby's slots and switches itself off.
 */
#include "offers/piggy_bank/piggy_lobby_badge.h"

#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "services/tracking/tracking_handler.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PiggyLobbyBadge, HUDView);

void PiggyLobbyBadge::OnCreated() { openPiggyButton->onClick.Add(this, &PiggyLobbyBadge::OpenPiggyWindow); }

Task<> PiggyLobbyBadge::SetUp(Data viewData) {
  canCollect = viewData.CurrentGems >= viewData.MinGems;
  const bool full = viewData.CurrentGems >= viewData.MaxGems;
  // One container shows at a time. With a minimum of 50 and a maximum of 100, 30 gems show the
  // bar, 70 the collect mark and 100 the full mark.
  progressBarContainer->SetActive(!canCollect && !full);
  gemsCanCollectContainer->SetActive(canCollect && !full);
  gemsFullContainer->SetActive(full);
  for (const Ref<Text>& text : progressBarTexts) {
    text->SetText(fmt::format("{}/{}", viewData.CurrentGems, viewData.MaxGems));
  }
  // Guards the division; with no maximum the bar keeps its last fill.
  if (viewData.MaxGems > 0) {
    progressBarFill->fillAmount =
        static_cast<float>(static_cast<double>(viewData.CurrentGems) / static_cast<double>(viewData.MaxGems));
  }
  icon->sprite = PiggyUiHelper::GetPiggyIcon(viewData.PiggyIconTierIdx, canCollect || full);
  piggyEndsAt = viewData.EndsAt;
  lastChanceDuration = viewData.LastChanceDuration;
  isUnlimited = viewData.isUnlimited;
  UpdateTimers();

  // Rebuilt from empty, as SetUp runs again whenever the pot is updated.
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities) {
    priorities.push_back(slot.piggyBankPriority);
  }
  co_return;
}

Task<> PiggyLobbyBadge::OnPiggyUpdated() {
  if (const auto data = G::piggyUiHelper->PiggyLobbyBadgeData()) co_await SetUp(*data);
}

void PiggyLobbyBadge::OpenPiggyWindow() {
  const auto data = G::piggyUiHelper->MainPiggyWindowData(false);
  if (!data) return;
  G::gameSupport->trackingHandler->TrackProductViewed(data->ProductId, "icon", "lobby_hud");
  PiggyUiHelper::OpenWindow(*data, false);
}

void PiggyLobbyBadge::OnUpdate() {
  // piggyEndsAt starts at DateTime::Max(), so a badge that was not set up yet does not count as
  // ended.
  if (G::time->NowDateTime() > piggyEndsAt) {
    // Out of the slots too, or a later sort would bring it back.
    if (G::lobbyUI) G::lobbyUI->RemoveFromRightBadgesSortingList(this);
    Owner()->SetActive(false);
    return;
  }
  UpdateTimers();
}

void PiggyLobbyBadge::UpdateTimers() {
  const TimeSpan remaining = piggyEndsAt - G::time->NowDateTime();
  const bool inLastStretch = remaining < lastChanceDuration;
  // A pot below its minimum or without a clock shows neither timer.
  const bool timed = canCollect && !isUnlimited;
  regularTimerContainer->SetActive(timed && !inLastStretch);
  lastChanceTimerContainer->SetActive(timed && inLastStretch);
  if (!timed) return;
  (inLastStretch ? lastChanceTimerTextField : regularTimerTextField)->Write([span = remaining] {
    return ToPrettySimpleTime(span);
  });
}
