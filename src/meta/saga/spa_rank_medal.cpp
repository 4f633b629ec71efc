/*
 * Turns the player's streak points and rank into a medal: one picture, a partly filled bar, its
 * separators and a line with the VIP chance. Setup stores the current rank first, and the bar, its
 * colour and the chance line are then drawn from that stored rank. The host calls the animating
 * methods and RefreshVipChanceText afterwards; none of them reads the rank anew.
 */
#include "meta/saga/spa_rank_medal.h"

#include "app/g.h"
#include "data/save/feature_records.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "simulation/customers/customer_status_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaRankMedal, Component);

namespace {

constexpr float kBarFillSeconds = 1;

CustomerStatusManager& Status() { return *G::customerStatusManager; }
// Without streak data the player counts as having 0 points.
int Points() { return Status().vipWinStreakData ? Status().vipWinStreakData->winStreakPoint : 0; }
int Rank() { return Status().CurrentRank(); }
// Points from this rank's threshold to the next one: thresholds of 10 and 15 give 5.
int Span(int rank) {
  return Status().GetVipWinStreakRequiredPoint(rank + 1) - Status().GetVipWinStreakRequiredPoint(rank);
}

std::string ChanceLine(int rank) {
  return CopyUtil::Format(Zoq::Copy()->GetCopy("Result_Screen_SpaRating_Percentage"), "0",
                          Status().GetVipSpawnRate(rank));
}

}  // namespace

// The top rank has no points left to gather: its bar is full rather than a division by nothing.
float SpaRankMedal::Progress(int rank, int points) {
  const int span = Span(rank);
  if (span <= 0) return 1;
  // With thresholds of 10 and 15, 12 points fill 2 / 5 = 0.4. The clamp keeps the bar in range if
  // points and rank disagree.
  return std::clamp(static_cast<float>(points - Status().GetVipWinStreakRequiredPoint(rank)) / span, 0.0f, 1.0f);
}

void SpaRankMedal::Setup(std::function<void()> onClick) {
  currentRank = Rank();
  currentPoint = Points() - Status().GetVipWinStreakRequiredPoint(currentRank);
  SetMedalState(currentRank);
  RefreshFillBar();
  // Hosts set the medal up at every opening; one tap must run their handler once.
  tapHandler.Disconnect();
  if (button) {
    tapHandler = button->onClick.Add(this, [onClick = std::move(onClick)] {
      if (onClick) onClick();
    });
  }
  // An upgrade medal starts on the chance of the rank below, until RefreshVipChanceText puts in
  // the current one. Rank 0 has none below, so its text is left alone.
  if (isUpgradeAnimation && currentRank >= 1) TrySetText(txtVipChance, ChanceLine(currentRank - 1));
}

void SpaRankMedal::SetMedalState(int rank) {
  // A span of 0 or less hides all the separators, so the division below never meets a 0.
  requiredPoint = std::max(Span(rank), 0);
  for (size_t i = 0; i < rootMedals.size(); ++i) TrySetActive(rootMedals[i], static_cast<int>(i) == rank);
  for (size_t i = 0; i < separators.size(); ++i) {
    const bool shown = static_cast<int>(i) < requiredPoint;
    TrySetActive(separators[i], shown);
    if (shown) {
      // Five points put the separators at 0, -72, -144, -216 and -288 degrees.
      const float angle = (-360.0f / static_cast<float>(requiredPoint)) * static_cast<float>(i);
      separators[i]->SetLocalEuler({0, 0, angle});
    }
  }
}

void SpaRankMedal::SetFillBar(float fillAmount) { TrySetFill(fillBar, fillAmount); }

void SpaRankMedal::RefreshFillBar() {
  SetFillBar(Progress(currentRank, Points()));
  if (currentRank >= 0 && currentRank < static_cast<int>(colorFillBackground.size())) {
    TrySetColor(fillBackground, colorFillBackground[currentRank]);
  }
}

Task<> SpaRankMedal::AnimateBarFill(float targetValue, Ease ease) {
  co_await Tweens::Fill(fillBar, targetValue, kBarFillSeconds).SetEase(ease);
}

void SpaRankMedal::SetAnimation(std::string_view trigger) { TrySetTrigger(animator, trigger); }

void SpaRankMedal::RefreshVipChanceText() { TrySetText(txtVipChance, ChanceLine(currentRank)); }
