/*
 * Drives a booster's slot from its status and keeps the screen's list of chosen boosters in step.
 * SlotData works out the status, SetUp shows it, and a tap changes it and passes the result to the
 * screen's callback, where ApplyClick can update the list and tell whether to call OfferMore. Two
 * timed tasks run beside this, the locked tip and the countdown of an infinite booster. Each has
 * its own cancellation source, which is swapped for a fresh one before a new run.
 */
#include "ui/prelevel/booster_selection_item.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/get_more_boosters_window.h"
#include "ui/prelevel/hex_color.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(BoosterSelectionItem, Component);
REGISTER_CLASS(BoosterActiveItem, Component);

namespace {

// The locked booster's tip stands over its slot, its tail pointing down at it.
constexpr float kPopupHeight = 24;
constexpr float kPopupSeconds = 2;
constexpr float kPopupFold = 0.2f;
constexpr float kInfiniteTick = 0.2f;

}  // namespace

void BoosterSelectionItem::OnCreated() { button->onClick.Add(this, &BoosterSelectionItem::OnClick); }

// A popup that was showing when the screen closed must not come back half shown.
void BoosterSelectionItem::OnDisabled() {
  // The old source stops the waiting tip, and the fresh one left in its place is ready for the
  // next.
  std::exchange(cancellationSource, {}).Cancel();
  Tweens::Kill(lockedPopup->Owner());
  Tweens::Kill(lockedPopup);
  lockedPopup->Owner()->SetActive(false);
  activePopup = false;
}

void BoosterSelectionItem::SetUp(Data data) {
  OnBoosterClicked = std::move(data.OnClick);
  status = data.Status;
  count = data.Count;
  amountText->SetText(std::to_string(count));

  // A locked booster cannot be chosen yet, so it does not get the tag even when the level
  // recommends it.
  const bool recommended = data.Recommended && status != BoosterStatus::Locked;
  recommendedTag->SetActive(recommended);
  if (recommendedFrame) recommendedFrame->SetActive(recommended);

  lockedPopupText->SetText(BoosterService::GetBoosterDescription(BoosterType, true, data.UnlockLevel));
  if (lockedPopupTitle) lockedPopupTitle->SetText(GetString(BoosterType));
  lockedPopup->Owner()->SetActive(false);
  activePopup = false;
  if (infoText) {
    infoText->SetText(
        BoosterService::GetBoosterDescription(BoosterType, status == BoosterStatus::Locked, data.UnlockLevel));
  }
  if (recommendedLabel) recommendedLabel->SetCopyKey("Start_Screen_Booster_Tag_Recommended");

  ShowCorrectContainer();
  if (status == BoosterStatus::Infinite) TryUpdateInfiniteTimer(data.InfiniteTime);
  button->ButtonSound = status == BoosterStatus::Available ? "booster_effect" : "default_click";
}

void BoosterSelectionItem::ShowCorrectContainer() {
  Owner()->SetActive(!G::gameConfig->abTestConfig.removeSpeedBoosters || BoosterType == Boost::DoubleCoins);
  lockedContainer->SetActive(status == BoosterStatus::Locked);
  availableContainer->SetActive(status == BoosterStatus::Available);
  unavailableContainer->SetActive(status == BoosterStatus::Unavailable);
  // An infinite booster looks selected, since it works without being chosen, and adds its timer
  // panel.
  selectedContainer->SetActive(status == BoosterStatus::Selected || status == BoosterStatus::Infinite);
  infiniteTimePanel->SetActive(status == BoosterStatus::Infinite);
  amountText->Owner()->SetActive(status == BoosterStatus::Available || status == BoosterStatus::Unavailable);
}

void BoosterSelectionItem::SetBackgroundColor(const std::string& hexColor) {
  if (const auto colour = ParseHexColor(hexColor); colour && background) background->color = *colour;
}

void BoosterSelectionItem::SetInfoPopup(bool show) {
  if (infoPopup) infoPopup->SetActive(show);
}

void BoosterSelectionItem::OnClick() {
  // Taps swap Available and Selected. Unavailable and Infinite pass through unchanged, and the
  // callback still runs, which is how the screen hears of a tap on a booster that has run out.
  if (status == BoosterStatus::Available) {
    status = BoosterStatus::Selected;
  } else if (status == BoosterStatus::Selected) {
    status = BoosterStatus::Available;
  } else if (status == BoosterStatus::Locked) {
    ToggleInfoPopup();
  }
  ShowCorrectContainer();
  if (OnBoosterClicked) OnBoosterClicked(BoosterType, status);
}

void BoosterSelectionItem::ToggleInfoPopup() {
  std::exchange(cancellationSource, {}).Cancel();
  // The scale and jump run on the object and the fade on its canvas group, so both targets have to
  // be stopped.
  Tweens::Kill(lockedPopup->Owner());
  Tweens::Kill(lockedPopup);
  if (!activePopup) {
    activePopup = true;
    Detach(ShowLockedPopup(cancellationSource.Token()));
  } else {
    HideLockedPopup(kPopupFold);
  }
}

void BoosterSelectionItem::HideLockedPopup(float seconds) {
  const Ref<SceneObject> popup = lockedPopup->Owner();
  Tweens::Scale(popup, 0.5f, seconds);
  Tweens::Fade(lockedPopup, 0, seconds).OnComplete([popup] { popup->SetActive(false); });
  // Cleared before the fold ends, so a tap during the fold opens the tip again.
  activePopup = false;
}

Task<> BoosterSelectionItem::ShowLockedPopup(CancellationToken token) {
  const Ref<SceneObject> popup = lockedPopup->Owner();
  lockedPopup->alpha = 0;
  popup->SetLocalPosition(Vec3(0, kPopupHeight, 0));
  popup->SetLocalScale(Vec3(0.5f));
  popup->SetActive(true);
  Tweens::Fade(lockedPopup, 1, 0.01f);
  // The jump ends at the position it starts from, so the tip hops and lands in place.
  Tweens::LocalJump(popup, popup->LocalPosition(), 50, 1, kPopupFold);
  Tweens::Scale(popup, 1.1f, 0.15f).OnComplete([popup] { Tweens::Scale(popup, 1, 0.05f); });
  try {
    co_await Delay(kPopupSeconds, token);
  } catch (const Cancelled&) {
    // A tap hid it early, or the slot went away; both fold it themselves.
    co_return;
  }
  if (IsAlive()) HideLockedPopup(kPopupFold);
}

void BoosterSelectionItem::TryUpdateInfiniteTimer(DateTime end) {
  // Stops the countdown of an earlier SetUp, so that two loops do not write to the same text.
  std::exchange(infiniteTimerCancellationToken, {}).Cancel();
  Detach(RunInfiniteTimer(end, infiniteTimerCancellationToken.Token()));
}

Task<> BoosterSelectionItem::RunInfiniteTimer(DateTime end, CancellationToken token) {
  timeLeft = end - G::time->NowDateTime();
  while (timeLeft.TotalSeconds() > 0 && !token.IsCancelled()) {
    infiniteTimeTitle->SetText(ToPrettySimpleTime(timeLeft));
    try {
      co_await Delay(kInfiniteTick, token);
    } catch (const Cancelled&) {
      co_return;
    }
    // The slot may have been destroyed during the wait, so nothing of it is touched before this
    // check.
    if (!IsAlive()) co_return;
    timeLeft = end - G::time->NowDateTime();
  }
  if (token.IsCancelled()) co_return;
  // Falls back on the count from the last SetUp: 2 left gives Available, 0 gives Unavailable.
  status = count < 1 ? BoosterStatus::Unavailable : BoosterStatus::Available;
  ShowCorrectContainer();
}

BoosterSelectionItem::Data BoosterChoice::SlotData(Boost boost, const std::vector<Boost>& chosen, LevelInfoData level) {
  const BoosterService& boosters = *G::boosterService;
  const int64_t count = G::playerCurrencyService->GetCount(ToCurrency(boost, false));
  BoosterSelectionItem::Data data;
  // The order matters: a locked booster stays locked even with infinite time, and infinite time
  // wins over an empty stock.
  if (!boosters.IsBoosterUnlocked(boost)) {
    data.Status = BoosterStatus::Locked;
  } else if (boosters.HasInfiniteBooster(boost)) {
    data.Status = BoosterStatus::Infinite;
    data.InfiniteTime = boosters.GetInfiniteBoosterEnd(boost);
  } else if (count < 1) {
    data.Status = BoosterStatus::Unavailable;
  } else {
    data.Status = std::ranges::count(chosen, boost) ? BoosterStatus::Selected : BoosterStatus::Available;
  }
  data.Count = count;
  data.Recommended = boost == boosters.GetRecommendedBooster(level);
  data.UnlockLevel = boosters.GetUnlockLevel(boost);
  data.BoostType = boost;
  return data;
}

void BoosterChoice::ClickSlotsOf(const std::vector<Ref<BoosterSelectionItem>>& slots, Boost boost) {
  if (boost == Boost::None) return;
  // Walks a copy, because a click runs the screen's callback, which could rebuild the list during
  // the loop.
  for (const Ref<BoosterSelectionItem>& slot : std::vector(slots)) {
    if (slot->BoosterType == boost) slot->OnClick();
  }
}

bool BoosterChoice::ApplyClick(std::vector<Boost>& chosen, Boost boost, BoosterStatus status) {
  // The count check keeps a booster in the list once, however often a slot reports it as Selected.
  if (status == BoosterStatus::Selected && std::ranges::count(chosen, boost) == 0) chosen.push_back(boost);
  if (status == BoosterStatus::Available) std::erase(chosen, boost);
  return status == BoosterStatus::Unavailable;
}

Task<> BoosterChoice::OfferMore(Boost boost) {
  const auto& config = G::gameConfig->boosterConfig;
  const auto index = static_cast<size_t>(boost);
  // The booster's number indexes both tables, so DoubleCoins, number 3, needs at least four
  // entries in each. Without them no offer opens.
  if (index >= config.boosterGemCost.size() || index >= config.boosterGetAmount.size()) co_return;
  const auto window = G::uiRoot->GetMoreBoosters.GetWindow();
  co_await window->SetUp({PlayerCurrency::Gems(config.boosterGemCost[index]), boost, config.boosterGetAmount[index]});
  Detach(window->Show());
}
