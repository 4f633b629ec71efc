/*
 * Draws the upgrade cards of the pre-level screen and the simpler station rows with a buy button.
 * A card enters through SetState or Refresh, and both lead to SetUp, which redraws it under a
 * cancellation token and may wait before and after the drawing. The recommended badge has its own
 * small state, isRecommendedBadgeShowing, which decides whether an animation is due. A row stores
 * its station and location in Setup, and Refresh reads them to choose between the buy button and
 * the active mark.
 */
#include "ui/prelevel/pre_level_upgrade_entry_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_progress_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/stations/station_type_extensions.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/hex_color.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(PreLevelUpgradeEntryView, UpgradeCard);
REGISTER_CLASS(PreLevelUpgradeView, Component);

namespace {

constexpr float kBadgeDelay = 0.1f;
constexpr int kFirstUpgradeLevel = 8;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// An upgrade without max stats counts as speed. Otherwise the first entry alone decides, and this
// picks the blue or orange bars and the card's background.
bool IsSpeed(const UpgradeEntryViewData& data) {
  return data.MaxStatsViewData.empty() || data.MaxStatsViewData.front().StatsType != StatsType::Money;
}

// A card is locked for its own reason or because upgrades as a whole are not yet open.
bool IsLocked(const UpgradeEntryViewData& data) { return data.Locked || !G::sagaMapService->IsUpgradesUnlocked(); }

}  // namespace

Task<> PreLevelUpgradeEntryView::SetState(std::shared_ptr<UpgradeEntryViewData> data, Purchase click, int viewIndex,
                                          bool hidden, bool isHardLevel) {
  // Null data leaves the card as it was, its purchase callback included.
  if (!data) co_return;
  // A hidden card is drawn in full but transparent, until PlayAppearAnimation raises its alpha.
  canvasGroup->alpha = hidden ? 0 : 1;
  index = viewIndex;
  viewData = data;
  OnPurchase = std::move(click);
  // Clearing the flag makes the next ShowRecommendedBadge(true) count as a change, so the ribbon
  // unfolds again.
  isRecommendedBadgeShowing = false;
  isRecentlyUnlocked = data->showUnlockAnimation;
  co_await SetUp(data);
  if (IsAlive()) SetDifficultyState(isHardLevel);
}

void PreLevelUpgradeEntryView::ShowRoots(const UpgradeEntryViewData& data) {
  const bool locked = IsLocked(data);
  lockedRoot->SetActive(locked);
  unlockedRoot->SetActive(!locked);
  // A locked card is not recommended, whatever its data says. SetUp calls this before
  // ShowRecommendedBadge, which is given the result.
  isRecommended = !locked && data.Recommended;
}

Task<> PreLevelUpgradeEntryView::SetUp(std::shared_ptr<UpgradeEntryViewData> data) {
  // The token stands for this one drawing and goes to each step that loads pictures or waits.
  const CancellationToken token = NewDrawing();
  viewData = data;
  // A false result ends this drawing before any widget is changed.
  if (!co_await WaitWhileHeld(token)) co_return;

  // The reference stays valid across the waits because the coroutine holds its own shared pointer.
  const UpgradeEntryViewData& entry = *data;
  const bool speed = IsSpeed(entry);
  const std::string family = speed ? "ui_upgrade_image_blue" : "ui_upgrade_image_orange";
  for (size_t i = 0; i < levelBars.size(); ++i) {
    const int bar = static_cast<int>(i);
    // Bars count from 0 and both comparisons include their end. With MaxLevel 3 and Level 1, bars
    // 0 to 3 are shown, 0 and 1 filled, 2 and 3 empty.
    levelBars[i]->SetActive(bar <= entry.MaxLevel);
    if (const auto sprite = G::asset->GetSprite(family + (bar <= entry.Address.Level ? "_filled" : "_empty"))) {
      levelBars[i]->sprite = sprite;
    }
  }
  const bool isMax = entry.Address.Level == entry.MaxLevel;
  const std::string look = speed ? "ui_upgrade_image_speed_bg" : "ui_upgrade_image_revenue_bg";
  if (const auto sprite = G::asset->GetSprite(isMax ? look + "_max" : look)) background->sprite = sprite;
  // UpgradeLocked is separate from Locked: the card stays open, but the price gives way to the
  // label that names the unlocking level.
  costPanel->SetActive(!entry.Costs.empty() && !entry.UpgradeLocked);
  ShowRoots(entry);
  ShowRecommendedBadge(isRecommended);
  maxLevelPanel->SetActive(isMax);
  buyButton->ButtonSound = isMax ? "" : "buy_btn";
  // A maxed card has no next step to show, so its stat panels go, except for an upgrade that
  // increases a count.
  for (const Ref<SceneObject>& panel : statPanels)
    panel->SetActive(!isMax || entry.UpgradeType == UpgradeType::IncreaseCount);
  addStationBadge->SetActive(entry.IncreaseAmount);
  nextUpgradeUnlockLabel->SetActive(entry.UpgradeLocked);
  unlockLabel->SetActive(!isMax);
  upgradeLevelTextBackground->SetActive(!isMax);
  upgradeScoreLabel->SetActive(!isMax);
  if (!isMax) upgradeScoreLabel->SetText(std::to_string(entry.upgradeScoreIncrease));
  ShowCosts(entry, token);
  SetPictures(entry, token);
  SetLocalizedText(entry, token);
  if (token.IsCancelled()) co_return;
  co_await ShowStats(data, isMax, true, false, false, token);
}

void PreLevelUpgradeEntryView::SetPictures(const UpgradeEntryViewData& entry, const CancellationToken& token) {
  // The picture follows visualLevel, capped at MaxLevel, while the bars above follow
  // Address.Level.
  const int level = std::min(entry.visualLevel, entry.MaxLevel);
  picture->SetImages(UpgradeEntryCard::PictureName(entry.Address, level, false), token, entry.Address.Location);
  ShowBadge(entry, level, token);
}

void PreLevelUpgradeEntryView::SetLocalizedText(const UpgradeEntryViewData& data, const CancellationToken& token) {
  const std::string title = UpgradeEntryCard::TitleOf(data.Address, false);
  if (token.IsCancelled()) return;
  for (const Ref<Text>& label : titleLabels) label->SetText(title);
  recommendedLabel->SetText(Copy("Popup Ugrade Tag Recommended"));
  addStationLabel->SetText(Copy("Popup_Upgrade_Item_Add_Station"));
  nextUpgradeUnlockLabel->SetText(Format(Copy("Popup_Upgrade_Item_NextUpgrade_Unlock"), data.UnlockUpgradeLevel));
  // The level named is never below 8: an UnlockLevel of 3 gives 8, and one of 11 gives 12.
  unlockLabel->SetText(
      Format(Copy("Popup_Upgrade_Station_Unlock"), std::max(kFirstUpgradeLevel, data.UnlockLevel + 1)));
  maxLevelLabel->SetText(Copy("Popup_Upgrade_Item_MaxLevel"));
}

// Every opening draws the whole card: a light redraw would leave the price of the last opening.
Task<> PreLevelUpgradeEntryView::Refresh(std::shared_ptr<UpgradeEntryViewData> data, bool isHardLevel) {
  viewData = data;
  isRecentlyUnlocked = data->showUnlockAnimation;
  isRecommendedBadgeShowing = false;
  co_await SetUp(data);
  if (!IsAlive()) co_return;
  co_await CommonAsyncTasks::Delay(kBadgeDelay);
  if (!IsAlive()) co_return;
  // SetUp has normally made this same call already. The flag then matches, and just the panel's
  // visibility is set again without a second animation.
  ShowRecommendedBadge(isRecommended);
  SetDifficultyState(isHardLevel);
}

void PreLevelUpgradeEntryView::OnPurchaseSuccess(bool max) {
  SetTrigger(max ? "Clicked_Max" : "Clicked_Normal");
  // The hold is for the maxed card alone. SetUp passes through WaitWhileHeld before it draws.
  if (max) HoldAfterMaxing();
}

void PreLevelUpgradeEntryView::PlayAppearAnimation() {
  SetTrigger("Appear");
  canvasGroup->alpha = 1;
}

void PreLevelUpgradeEntryView::ShowRecommendedBadge(bool show) {
  // The panel is switched on before its animator is asked whether it is active. When the badge is
  // being hidden the panel also stays on, so that the "Hide" animation can be seen.
  recommendedPanel->SetActive(show || isRecommendedBadgeShowing);
  if (show == isRecommendedBadgeShowing) return;
  isRecommendedBadgeShowing = show;
  if (recommendedAnimator && recommendedAnimator->Owner()->ActiveInHierarchy()) {
    recommendedAnimator->SetTrigger(show ? "Show" : "Hide");
    return;
  }
  // With no running animator there is nothing to fold the badge away, so the panel is switched
  // directly.
  recommendedPanel->SetActive(show);
  // A card drawn before its window shows starts its ribbon from the folded first state: the waiting trigger unfolds it
  // once the card is seen.
  if (recommendedAnimator) {
    if (show) {
      recommendedAnimator->SetTrigger("Show");
    } else {
      // A "Show" still waiting from an earlier call would otherwise unfold the ribbon when the
      // card is next seen.
      recommendedAnimator->ResetTrigger("Show");
    }
  }
}

// Plays the ribbon again without touching isRecommendedBadgeShowing, so a later
// ShowRecommendedBadge still compares with the old state.
void PreLevelUpgradeEntryView::ShowRecommendedAnimation() {
  recommendedPanel->SetActive(true);
  if (recommendedAnimator && recommendedAnimator->Owner()->ActiveInHierarchy()) recommendedAnimator->SetTrigger("Show");
}

void PreLevelUpgradeEntryView::SetDifficultyState(bool isHardLevel) {
  if (const auto colour = ParseHexColor(isHardLevel ? LOCKED_BACKGROUND_COLOR_HARD : LOCKED_BACKGROUND_COLOR_NORMAL)) {
    lockedBackground->color = *colour;
  }
}

// Switches the two roots alone. The next SetUp works them out again from the data, and
// isRecommended is not changed here.
void PreLevelUpgradeEntryView::SetLocked(bool flag) {
  lockedRoot->SetActive(flag);
  unlockedRoot->SetActive(!flag);
}

void PreLevelUpgradeView::OnCreated() {
  // The designed height is kept before Setup can stretch the frame, so that a later call can
  // return to it.
  heightDefault = backgroundImage->Owner()->SizeDelta().y;
  if (infoButton) infoButton->onClick.Add(this, &PreLevelUpgradeView::OnButtonInfoClicked);
}

void PreLevelUpgradeView::Setup(StationType stationType, int location, const StationUpgradePriceConfig* priceConfig,
                                std::function<void()> onClickBuy, bool setHeightExtend) {
  // A null price means that the station has no row here: the object is hidden and the rest of the
  // row keeps its old content.
  Owner()->SetActive(priceConfig != nullptr);
  if (!priceConfig) return;
  // Just the first price is shown, and an empty list leaves the label as it was.
  if (!priceConfig->price.empty()) priceLabel->SetText(PrettyString(priceConfig->price.front().count, 1000));
  if (coinsVisualSetter) coinsVisualSetter->UpdateCashVisuals(false);
  currentStationType = stationType;
  currentLocation = location;
  // The enum's name builds both the copy key and the sprite's address, so renaming a station type
  // changes which text and icon are found.
  const std::string name(EnumName(stationType));
  nameLabel->SetText(Copy(fmt::format("title_{}_Station", name)));
  if (const auto sprite = G::asset->GetSprite("station_" + name)) iconImage->sprite = sprite;
  // Setup can run more than once on a row. Without the clear, each run would add a handler and one
  // click would buy several times.
  buyButton->onClick.Clear();
  buyButton->onClick.Add(this, [onClickBuy = std::move(onClickBuy)] {
    if (onClickBuy) onClickBuy();
  });
  const Ref<SceneObject> frame = backgroundImage->Owner();
  frame->SetSizeDelta(Vec2(frame->SizeDelta().x, setHeightExtend ? heightExtend : heightDefault));
  // This has to come after the station and location are stored, since Refresh looks up the group
  // by them.
  Refresh();
}

void PreLevelUpgradeView::Refresh() {
  const GroupData* group =
      G::upgradeService->GetStationGroupUpgrade(currentLocation, currentStationType, StationTaskType::None, 0, false);
  // The group is copied, so the row holds no pointer into the service. A station without a group
  // gets a default GroupData.
  currentGroupData = group ? *group : GroupData{};
  // The two conditions are opposites, so one of the two objects is shown: the buy button below
  // level 1, the active mark from level 1 on.
  buyButtonRoot->SetActive(currentGroupData.Level < 1);
  activeRoot->SetActive(currentGroupData.Level >= 1);
}

void PreLevelUpgradeView::OnButtonInfoClicked() { G::uiRoot->ShowUpgradeToolDescriptionPopup(currentStationType); }
