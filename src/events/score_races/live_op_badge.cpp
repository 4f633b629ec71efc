/*
 * Carries the behaviour that the race badges share, and the teaser that stands in before a race. A
 * race's badge overrides Setup and calls the helpers here to dress its icon, bind the tap and join
 * the lobby's left column; from then on OnUpdate keeps the countdown fresh. Points and bar change
 * through the two awaited animations, which may outlive a badge that is closed meanwhile.
 */
#include "events/score_races/live_op_badge.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/widgets/add_amount_badge.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LiveOpBadge, HUDView);
REGISTER_CLASS(LiveOpBadgeTeaser, HUDView);

namespace {

constexpr float kTimerRefreshSeconds = 1;

// Reads one column of the slot table, chosen by a pointer to member, in slot order. The pointer
// must not be null once there are slots to read.
std::vector<int> PrioritiesOf(LiveOpBadge::PriorityField field) {
  std::vector<int> priorities;
  for (const auto& slot : G::gameConfig->hudPriorityConfig.leftSideHUDPriorities) priorities.push_back(slot.*field);
  return priorities;
}

std::string ThemeOf(LiveOpsType liveOps) {
  const auto schedule = G::liveEventManager->GetLiveOpsConfig(liveOps);
  return schedule ? schedule->themeId : "";
}

}  // namespace

void LiveOpBadge::OnUpdate() {
  if (!ShowsTimer()) return;
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  // Keeps the remainder, so the refreshes do not drift: 1.02 leaves 0.02 for the next second.
  // After a long frame of 2.5 the remaining 1.5 brings another refresh on the next frame.
  dtBuffer -= kTimerRefreshSeconds;
  RefreshTimer();
}

void LiveOpBadge::SetupAhead() {
  const bool firstStillToCome = firstSetup;
  const int32_t pointShown = lastPoint;
  // Setup is virtual and may change both saved values, so they are put back only after it returns.
  Setup(/*isLobbyHUD=*/false);
  firstSetup = firstStillToCome;
  lastPoint = pointShown;
}

void LiveOpBadge::RefreshPreLevelBadge(LiveOpsType race) {
  if (!G::gameConfig->abTestConfig.preLevelUpgradeFlag) return;
  const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen();
  if (!adapter || !adapter->preLevelUpgradePopup) return;
  PreLevelUpgradePopup& screen = *adapter->preLevelUpgradePopup;
  LiveOpBadge* badge = nullptr;
  switch (race) {
    case LiveOpsType::CashFrenzy: badge = screen.dollarDashLOBadge.Get(); break;
    case LiveOpsType::CustomerFrenzy: badge = screen.spaRushLOBadge.Get(); break;
    case LiveOpsType::WinStreak: badge = screen.winStreakLOBadge.Get(); break;
    case LiveOpsType::WinStreakBuff: badge = screen.winStreakBuffLOBadge.Get(); break;
    default: break;
  }
  // Stays null for a race without a badge on this screen, or when the screen has no such badge.
  if (badge) badge->RefreshBadge();
}

void LiveOpBadge::SetPriorities(PriorityField field) { priorities = PrioritiesOf(field); }

Ref<Sprite> LiveOpBadge::DressIcon(LiveOpsType liveOps, const std::string& iconName, bool themed) {
  if (!themed) {
    const auto sprite = G::asset->GetSprite(iconName);
    TrySetSprite(badgeIcon, sprite);
    return sprite;
  }
  const auto sprite = G::asset->GetSpriteScheduledLiveEvent(iconName, ThemeOf(liveOps));
  // The themed path decides the image's visibility both ways, so an icon hidden for lack of art
  // comes back once the art is found.
  badgeIcon->Owner()->SetActive(sprite != nullptr);
  if (sprite) badgeIcon->sprite = sprite;
  return sprite;
}

void LiveOpBadge::BindClick(std::function<void()> onClick) {
  button->onClick.Clear();
  button->onClick.Add(std::move(onClick));
}

void LiveOpBadge::RefreshTimer() { TrySetText(timerText, TimeText()); }

void LiveOpBadge::JoinLeftColumn() { G::lobbyUI->AddToLeftBadgesSortingList(Ref<HUDView>(this)); }

Task<> LiveOpBadge::TweenFill(float to, float seconds) {
  // The tween works on its own reference to the image, so its callbacks do not reach through the
  // badge.
  const Ref<Image> bar = fill;
  co_await Tweens::To(
      bar, [bar] { return bar->fillAmount; }, [bar](float value) { bar->fillAmount = value; }, to, seconds);
}

Task<> LiveOpBadge::ShowAddedAmount(int amount, OptionalRef<Text> count, int newCount) {
  // The disc is the parent of the count's text; a badge without a count has neither, and only the
  // "+N" plays.
  const Ref<SceneObject> disc = count ? count->Owner()->Parent() : Ref<SceneObject>();
  if (disc) disc->SetActive(false);
  if (addAmountBadge) co_await addAmountBadge->Show(amount);
  // The badge may have been destroyed while the "+N" was rising, and then the count and its disc
  // are left alone.
  if (!IsAlive()) co_return;
  if (count) count->SetText(fmt::format("{}", newCount));
  if (disc) disc->SetActive(true);
}

LiveOpsType LiveOpBadgeTeaser::Race() const { return LiveOpsType::None; }

// The teaser dresses itself before it decides, so that it is ready whenever it is sorted in.
void LiveOpBadgeTeaser::Setup() {
  priorities = PrioritiesOf(Priority());
  // The teaser stands before the race's bundle is there, so a theme without a shipped icon keeps the plain one.
  Ref<Sprite> sprite;
  if (G::liveEventManager->IsLiveOpsActive(Race())) {
    // Joins icon name and theme with an underscore: "Icon" and "Blue" give "Icon_Blue". A miss is
    // expected here, hence no log entry.
    sprite = G::asset->GetSprite(fmt::format("{}_{}", IconName(), ThemeOf(Race())), /*disableLog=*/true);
  }
  TrySetSprite(badgeIcon, sprite ? sprite : G::asset->GetSprite(IconName()));
  TrySetCopyKey(buttonText, "HUD_Event_New");
  // A hidden teaser leaves before it is bound or joins the column.
  if (!ShouldShow()) {
    Owner()->SetActive(false);
    return;
  }
  button->onClick.Clear();
  button->onClick.Add([this] { OnClick(); });
  G::lobbyUI->AddToLeftBadgesSortingList(Ref<HUDView>(this));
}
