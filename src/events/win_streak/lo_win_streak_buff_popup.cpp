/*
 * Shows the saved state of the win-streak buff and animates what changed since the popup was last
 * opened. Setup fills texts, pictures, trays and the starting state of the bar; OnShow then puts
 * the trays in their earlier look, and Show plays the way from there to the present. The fields
 * lastPoint, lastProgress, lastMilestoneIndex and milestoneReached carry that state from one
 * opening to the next, so Setup has to run before Show. Points and milestones are read from the
 * manager and the saved data, and nothing here changes them.
 */
#include "events/win_streak/lo_win_streak_buff_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/score_races/live_op_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/text_tooltip_view.h"

REGISTER_CLASS(LOWinStreakBuffPopup, RewardTooltipPopup);

namespace {

constexpr float kLeastFill = 0.001f;  // An empty bar still shows its rounded end.
constexpr float kCountSeconds = 1;
// Used for the title alone, when the scheduled event is not active and there is no schedule to
// name a theme.
constexpr const char* kUnscheduledTheme = "theme1";

LOWinStreakBuffManager& Manager() { return *G::loWinStreakBuffManager; }

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// An index outside the list gives null rather than a read past the end. Callers rely on this:
// LastReached can be -1, Show asks for reached + 1, and a layout may hold fewer widgets than the
// configuration has milestones.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

void Trigger(const std::vector<Ref<Animator>>& animators, int index, std::string_view trigger) {
  TrySetTrigger(At(animators, index), trigger);
}

}  // namespace

std::vector<Ref<BaseTooltipView>> LOWinStreakBuffPopup::Tooltips() const {
  return {rewardTooltips.begin(), rewardTooltips.end()};
}

// The saved index is the milestone aimed at, so the last one reached lies just before it: index 2
// gives 1, and index 0 gives -1. Once the grand prize is reached there is no further aim, and the
// index itself is the one reached.
int LOWinStreakBuffPopup::LastReached() const {
  const int index = G::userData->loWinStreakBuffData.milestoneIndexCheck;
  return Manager().IsMilestoneCompleted() ? index : index - 1;
}

void LOWinStreakBuffPopup::Setup(bool showIntro, bool showPlayButton) {
  useStaticWinStreakBuff = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
  TrySetActive(rootIntro, showIntro);
  TrySetActive(rootNormal, !showIntro);
  DressInTheme();

  // The static variant has no end, so its timer is hidden here and OnUpdate leaves it alone.
  rootTimer->SetActive(!useStaticWinStreakBuff);
  if (!useStaticWinStreakBuff) UpdateTimer();
  textDesc->SetText(Copy("Popup_NewStreakBuff_Event_Desc"));
  textEventLevel->SetText(Copy("Popup_NewStreakBuff_Event_EventLevels"));
  textButtonPlay->SetText(Copy("Popup_NewStreakBuff_Event_Button_Play"));
  textIntroRibbon->SetText(Copy("PopUp_NewStreakBuff_Start_New"));
  textIntroDesc->SetText(Copy("Popup_NewStreakBuff_Intro_Desc"));
  textFlagMax->SetText(Copy("Popup_NewStreakBuff_Event_Max"));

  // The same popup can be set up many times, so the old handlers are cleared first; otherwise one
  // press would run a handler once for every set-up.
  buttonInfo->onClick.Clear();
  buttonInfo->onClick.Add(this, &LOWinStreakBuffPopup::OnButtonInfoPressed);
  buttonPlay->onClick.Clear();
  buttonPlay->onClick.Add(this, &LOWinStreakBuffPopup::OnButtonPlayPressed);
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &LOWinStreakBuffPopup::OnButtonClosePressed);
  buttonPlay->SetActive(showPlayButton);

  // A new instance starts the display afresh.
  const int64_t startTime = G::userData->loWinStreakBuffData.startTime;
  // The start time identifies the instance. This reset has to come before SetUpProgress, which
  // would otherwise compare the new points with those of the previous instance.
  if (startTime != eventId) {
    lastPoint = 0;
    doFirstSetup = true;
    eventId = startTime;
  }
  SetUpMilestones();
  SetUpProgress();
  G::audioPlayer->PlayClip(showIntro ? AudioType::lo_winstreakbuff_intro : AudioType::lo_winstreak);
}

void LOWinStreakBuffPopup::DressInTheme() {
  const LiveEventManager& events = *G::liveEventManager;
  // Without an active schedule the pictures stay as the layout has them and just the titles are
  // set.
  if (!events.IsLiveOpsActive(LiveOpsType::WinStreakBuff)) {
    const std::string title = events.GetLiveOpsTitle(LiveOpsType::WinStreakBuff, kUnscheduledTheme);
    textTitle->SetText(title);
    textIntroTitle->SetText(title);
    return;
  }
  const std::string theme = Manager().Theme();
  // A picture the theme does not have is hidden, so no sprite of an earlier theme stays on screen.
  // The file names count from 1, while the lists count from 0.
  const auto dress = [&](const Ref<Image>& image, const std::string& name) {
    if (!image) return;
    const auto sprite = G::asset->GetSpriteScheduledLiveEvent(name, theme);
    if (sprite) image->sprite = sprite;
    image->SetActive(sprite != nullptr);
  };
  dress(imgBg, "ui_winstreakbuff_image_active_bg");
  dress(imgHanger, "ui_winstreakbuff_image_hanger");
  dress(imgDecorStack, "ui_winstreakbuff_image_parfume_stack");
  dress(imgDecorStackIntro, "ui_winstreakbuff_image_parfume_stack");
  for (int i = 0; i < std::ssize(imgTrayCovers); ++i) {
    dress(imgTrayCovers[i], fmt::format("ui_winstreakbuff_image_itemtray_cover_{}", i + 1));
  }
  for (int i = 0; i < std::ssize(imgTrays); ++i) {
    dress(imgTrays[i], fmt::format("ui_winstreakbuff_image_itemtray_{}", i + 1));
  }
  for (int i = 0; i < std::ssize(imgTraysGlow); ++i) {
    dress(imgTraysGlow[i], fmt::format("ui_winstreakbuff_image_itemtray_{}_glow", i + 1));
  }
  dress(imgTrayIntro, "ui_winstreakbuff_image_itemtray_1");
  for (const Ref<Image>& decor : imgDecors) dress(decor, "ui_winstreakbuff_image_parfume");
  const std::string title = events.GetLiveOpsTitle(LiveOpsType::WinStreakBuff, theme);
  textTitle->SetText(title);
  textIntroTitle->SetText(title);
}

// Each tray shows the buffs that are held, all counted, once its milestone is reached. A milestone that holds none
// yet, such as a lengthening with nothing before it to lengthen, shows its tray and its points alone.
void LOWinStreakBuffPopup::SetUpMilestones() {
  const auto& milestones = Manager().Milestones();
  for (int i = 0; i < std::ssize(milestones); ++i) {
    // The buffs are computed for exactly the points this milestone needs, not for the player's own
    // points, so a tray shows the same totals before and after it is reached.
    const std::vector<LOWinStreakBuffInfo> buffs = Manager().GetBuffInfoList(milestones[i].requiredPoint);
    TrySetText(At(textMilestoneTargetPoints, i), std::to_string(milestones[i].requiredPoint));
    const auto tooltip = buffs.empty() ? nullptr : At(rewardTooltips, i);
    if (tooltip) tooltip->Setup(buffs);
    if (const auto button = At(rewardButtons, i)) {
      button->onClick.Clear();
      button->onClick.Add(this, [this, tooltip] { ShowTooltip(tooltip); });
    }
    const auto duration = At(textBuffDurations, i);
    if (!duration) continue;
    // The duration's pill, which would otherwise stand empty.
    if (const auto pill = duration->Owner()->Parent()) pill->SetActive(!buffs.empty());
    // In the language's own unit, as every other time in the game: "20秒" in Japanese.
    if (!buffs.empty())
      duration->SetText(Format(Zoq::Copy()->GetCopy("Timer_General_Second"), buffs.front().durationSec));
  }
}

void LOWinStreakBuffPopup::SetUpProgress() {
  const int points = Manager().GetCurrentPoint();
  const bool maxed = Manager().IsMilestoneCompleted();
  const int index = G::userData->loWinStreakBuffData.milestoneIndexCheck;
  milestoneReached = false;
  // Lids stay on from the given tray onwards. With four trays, cover(2) opens trays 0 and 1 and
  // keeps 2 and 3 closed; a value equal to the number of lids opens them all.
  const auto cover = [this](int lidsFrom) {
    for (int k = 0; k < std::ssize(imgTrayCovers); ++k) imgTrayCovers[k]->SetActive(k >= lidsFrom);
  };
  // Nothing was scored or lost since the last opening, so the lids go straight to their final
  // state and milestoneReached stays false, which keeps Show from replaying the opening.
  if (!doFirstSetup && lastPoint == points) {
    cover(maxed ? std::ssize(imgTrayCovers) : index);
    return;
  }
  int previous = lastMilestoneIndex;
  if (doFirstSetup) {
    textProgressPin->SetText(std::to_string(points));
    // The first set-up has no earlier state to animate from, so the present one is taken over. A
    // progress of 0.5 is kept as 0.499, and one of 0 as 0.001.
    lastProgress = std::max(Manager().GetOverallProgress() - kLeastFill, kLeastFill);
    SetFill(lastProgress);
    previous = lastMilestoneIndex = index;
    lastPoint = points;
  }
  // When the table is complete the index no longer tells that the last milestone was reached, so
  // completion is tested by itself.
  milestoneReached = previous < index || maxed;
  int lidsFrom = index;
  if (!doFirstSetup && milestoneReached) {
    lastMilestoneIndex = previous + 1;
    // The tray just reached stays covered until the opening lifts its lid.
    if (!maxed) lidsFrom = std::max(index - 1, 0);
  }
  cover(lidsFrom);
  doFirstSetup = false;
}

// The fill is a share of the bar from 0 to 1. The pin gets the same horizontal value for both
// anchors and keeps its vertical ones, so 0.5 puts it halfway along its parent.
void LOWinStreakBuffPopup::SetFill(float fill) {
  TrySetFloat(sliderMilestoneProgress, "Fill", fill);
  TrySetFill(imageProgressFill, fill);
  if (progressPin) progressPin->SetAnchors({fill, progressPin->AnchorMin().y}, {fill, progressPin->AnchorMax().y});
}

Task<> LOWinStreakBuffPopup::OnShow() {
  SetFill(lastProgress);
  const int reached = LastReached();
  // A milestone still to be revealed is held back by one. If tray 2 has just been reached, tray 1
  // is drawn as the current one and tray 2 as the next, and Show then plays the step between them.
  const int current = reached - (milestoneReached ? 1 : 0);
  for (int i = 0; i < Manager().MilestoneCount(); ++i) {
    if (i < current) {
      Trigger(rewardAnims, i, "DisabledActive");
      Trigger(milestoneAnims, i, "Active");
    } else if (i == current) {
      Trigger(rewardAnims, i, "Active");
      Trigger(milestoneAnims, i, "Active");
    } else {
      Trigger(milestoneAnims, i, "Hide");
      if (i == current + 1) Trigger(rewardAnims, i, "NextMilestoneTransition");
    }
  }
  // The flag stands at once if the grand prize was revealed earlier; otherwise Show raises it
  // together with the last lid.
  if (Manager().IsMilestoneCompleted() && !milestoneReached) TrySetTrigger(flagMaxAnim, "Show");
  co_await RewardTooltipPopup::OnShow();
}

Task<bool> LOWinStreakBuffPopup::Show() {
  if (!co_await RewardTooltipPopup::Show()) co_return false;
  // The popup can be destroyed during a wait, so its fields are not touched again before this
  // check.
  if (!IsAlive()) co_return true;
  isAnimating = true;
  const bool maxed = Manager().IsMilestoneCompleted();
  const int reached = LastReached();
  const int points = Manager().GetCurrentPoint();
  if (points != lastPoint) {
    const float target = Manager().GetOverallProgress();
    // The counter and the bar run side by side for the same time, and just the bar is awaited. The
    // cast drops fractions, so the exact points are written again after the wait. A lost streak
    // counts down in the same way.
    Tweens::Value(this, static_cast<float>(lastPoint), static_cast<float>(points), kCountSeconds, [this](float value) {
      lastPoint = static_cast<int>(value);
      textProgressPin->SetText(std::to_string(lastPoint));
    });
    co_await Tweens::Value(this, lastProgress, target, kCountSeconds, [this](float value) { SetFill(value); });
    if (!IsAlive()) co_return true;
    lastPoint = points;
    lastProgress = target;
    textProgressPin->SetText(std::to_string(points));
  }
  if (milestoneReached) {
    Trigger(rewardAnims, reached, "ReachMilestone");
    // This is the lid that SetUpProgress left on for this moment.
    TrySetSceneObjectActive(At(imgTrayCovers, reached), false);
    Trigger(milestoneAnims, reached, "Transition");
    if (reached > 0) Trigger(rewardAnims, reached - 1, "Disabled");
    if (maxed) {
      TrySetTrigger(flagMaxAnim, "Show");
    } else {
      Trigger(rewardAnims, reached + 1, "NextMilestoneTransition");
    }
    G::audioPlayer->PlayClip(AudioType::lo_winstreakbuff_open_lid);
  }
  isAnimating = false;
  co_return true;
}

void LOWinStreakBuffPopup::OnButtonInfoPressed() { G::uiRoot->ShowLOWinStreakBuffInfoPopup(); }

void LOWinStreakBuffPopup::OnButtonPlayPressed() { Detach(PlayAndClose()); }

// Hide finishes before the level is started, and the lobby is looked up after that wait because it
// may be gone by then.
Task<> LOWinStreakBuffPopup::PlayAndClose() {
  co_await Hide();
  if (G::lobbyUI) G::lobbyUI->OnPlayButtonPressed();
}

void LOWinStreakBuffPopup::OnButtonClosePressed() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::close_btn);
}

// The badges are refreshed before the base class closes the popup, so they already show the new
// points when it uncovers them. The play and close buttons both come through here. The lobby and
// the saga map may be absent, hence the checks.
Task<bool> LOWinStreakBuffPopup::Hide() {
  if (G::lobbyUI) {
    if (const auto badge = G::lobbyUI->loWinStreakBuffBadge) {
      badge->RefreshBadge();
      badge->Setup(true);
    }
    G::lobbyUI->SortLeftBadges();
  }
  LiveOpBadge::RefreshPreLevelBadge(LiveOpsType::WinStreakBuff);
  if (G::sagaMapWindow) G::sagaMapWindow->CheckWinStreakEventActive();
  co_return co_await RewardTooltipPopup::Hide();
}

void LOWinStreakBuffPopup::OnUpdate() {
  if (useStaticWinStreakBuff) return;
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  // Subtracting one second instead of setting zero keeps the remainder: 1.02 leaves 0.02, so the
  // timer does not drift.
  dtBuffer -= 1;
  UpdateTimer();
}

void LOWinStreakBuffPopup::UpdateTimer() { textTimer->SetText(ToPrettySimpleTime(Manager().GetRemainingTime())); }
