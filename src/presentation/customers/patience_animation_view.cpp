/*
 * Turns each patience report into heart animations, colours, a fill and a face. PatienceChanged
 * updates hearts and background first, then the fill, and picks the face last because it depends
 * on that fill. Heart triggers are dropped while the bubble is hidden, so shownHearts and the mood
 * serve as the record that OnEnabled replays. Freeze, refill and visually full change parts of the
 * look between reports.
 */
#include "presentation/customers/patience_animation_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"

REGISTER_CLASS(PatienceAnimationView, Component);

namespace {

constexpr float kRefillSeconds = 0.5f;
constexpr float kArrowTravel = 64;

MoodStateType MoodFor(int hearts, float fill) {
  using enum MoodStateType;
  // Exactly half counts as the lower part: 2 hearts at 0.5 are Sad, at 0.51 Worried.
  const bool upperHalf = fill > 0.5f;
  switch (hearts) {
    case 3: return upperHalf ? SuperHappy : Happy;
    case 2: return upperHalf ? Worried : Sad;
    case 1: return upperHalf ? Angry : Mad;
    default: return Leaving;
  }
}

std::string FaceOf(MoodStateType mood) {
  if (mood == MoodStateType::SuperHappy) return "mood_meter-Emoji_Happy";
  if (mood == MoodStateType::Happy) return "mood_meter-Emoji_Content";
  // The other moods put their enumerator's name into the sprite key, so renaming one changes which
  // sprite is asked for.
  return "mood_meter-Emoji_" + EnumName(mood);
}

}  // namespace

void PatienceAnimationView::OnCreated() { SetVip(isVip); }

void PatienceAnimationView::OnEnabled() {
  HideMoodRestore();
  emojiAnimator->SetTrigger("EmojiDefault");
  // Animators start over when the bubble is hidden, and miss what happens meanwhile.
  if (initialized) RestoreHearts();
}

void PatienceAnimationView::RestoreHearts() {
  // Only hearts past the count are told: with 2 of 3 shown, the third empties and the first two
  // keep their animators' starting state.
  TriggerHearts("patienceEmpty", shownHearts, maxHearts());
  if (shownHearts == 1) TriggerHearts("patienceWarning", 0, 1);
  if (currentMoodState == MoodStateType::SuperHappy) TriggerHearts("patienceMax", 0, maxHearts());
}

void PatienceAnimationView::PatienceChanged(int hearts, int previousHearts, float maxPatience, float value) {
  if (tweenAnimateFill) return;
  if (!std::exchange(initialized, true)) {
    UpdateHeartState(hearts, 0);
    UpdatePatienceBackground(hearts);
  }
  // Reports dropped during a refill can leave shownHearts behind even when this report's two
  // counts agree, so it is compared too, and the change is animated from it.
  if (hearts != previousHearts || hearts != shownHearts ||
      (needRefreshOnPatienceChanged && value < prevPatienceValue)) {
    UpdateHeartState(hearts, shownHearts);
    UpdatePatienceBackground(hearts);
    if (isVip) SetBounce(true);
    needRefreshOnPatienceChanged = false;
  }

  // Without a maximum, value counts hearts and only the current heart's part is drawn: 2.4 with 3
  // hearts gives 2.4 - 3 + 1 = 0.4.
  currentPercentage = maxPatience > 0 ? value / maxPatience : value - static_cast<float>(hearts) + 1;
  if (hearts < 1) currentPercentage = 0;
  SetFill(currentPercentage);
  prevLowestPatienceValue = std::min(prevLowestPatienceValue, currentPercentage);
  TryUpdateMoodState(hearts);
  prevPatienceValue = value;
}

void PatienceAnimationView::TriggerHearts(std::string_view trigger, int first, int end) {
  if (!Owner()->ActiveInHierarchy()) return;
  // Both ends are clamped, so a count above the number of drawn hearts cannot index past them.
  for (int heart = std::max(first, 0); heart < std::min(end, maxHearts()); ++heart)
    patienceHearts[heart]->SetTrigger(trigger);
}

// Every heart that came or went is told: were only the last one told, a jump of two hearts, a restore or a loss of two
// at once, would leave the heart between them showing what it showed before.
void PatienceAnimationView::UpdateHeartState(int hearts, int previousHearts) {
  shownHearts = hearts;
  if (hearts > previousHearts) {
    // Going from 1 to 3, heart 0 drops its warning while hearts 1 and 2 play the gain.
    if (previousHearts == 1) TriggerHearts("patienceDefault", 0, 1);
    if (previousHearts == 0) TriggerHearts("patienceEmpty", hearts, maxHearts());
    TriggerHearts("patienceGain", previousHearts, hearts);
  } else if (hearts < previousHearts) {
    // Losing the last heart ends all of them together, in place of a loss. From 3 to 1, heart 0
    // warns and hearts 1 and 2 play the loss.
    if (hearts == 0) return TriggerHearts("patienceEnd", 0, maxHearts());
    if (hearts == 1) TriggerHearts("patienceWarning", 0, 1);
    TriggerHearts("patienceLoss", hearts, previousHearts);
  }
}

void PatienceAnimationView::UpdatePatienceBackground(int hearts) {
  // Recorded while frozen too, so that Unfreeze paints the colours of the latest count.
  currentHearts = hearts;
  const int stage = hearts < 2 ? 2 : hearts < maxHearts() ? 1 : 0;
  Paint(isFrozen ? patienceColorFreeze : patienceColors.at(stage));
}

void PatienceAnimationView::TryUpdateMoodState(int hearts) {
  // With three hearts drawn, a count of 4 is read as 3, or MoodFor would take it for Leaving.
  const MoodStateType mood = MoodFor(std::min(hearts, maxHearts()), currentPercentage);
  if (mood == currentMoodState) return;
  if (currentMoodState == MoodStateType::SuperHappy) TriggerHearts("patienceMaxLoss", 0, maxHearts());
  currentMoodState = mood;
  // Leaving keeps the previous face's sprite and plays only its own trigger.
  if (mood == MoodStateType::Leaving) return emojiAnimator->SetTrigger("LoseAllHearts");

  if (mood == MoodStateType::SuperHappy) TriggerHearts("patienceMax", 0, maxHearts());
  ShowSprite(emojiIcon, G::asset->GetSprite(FaceOf(mood)));
  HideMoodRestore();
  emojiAnimator->SetTrigger("EmojiAppear");
}

void PatienceAnimationView::HideMoodRestore() {
  // Clears a trigger not yet consumed, so it is not left over for the next time this is shown.
  moodRestoreAnimator->ResetTrigger("Mood_Restore");
  moodRestoreAnimator->SetActive(false);
}

void PatienceAnimationView::Paint(const PatienceColors& colors) {
  backgroundImage->color = colors.BackgroundColor();
  foregroundImage->color = colors.ForegroundColor();
}

void PatienceAnimationView::SetFill(float fill) { foregroundImage->fillAmount = Clamp01(fill); }

void PatienceAnimationView::AnimateFill() {
  tweenAnimateFill.Complete();
  // The rise starts at the lowest fill since the last refill, say from 0.2 to 0.9, and the low
  // mark starts again at 1.
  const float from = std::exchange(prevLowestPatienceValue, 1);
  tweenAnimateFill =
      Tweens::Value(this, from, currentPercentage, kRefillSeconds, [this](float fill) { SetFill(fill); });
}

void PatienceAnimationView::RestorePatience() {
  moodRestoreAnimator->SetActive(true);
  moodRestoreAnimator->SetTrigger("Mood_Restore");
}

void PatienceAnimationView::SetFreeze() {
  isFrozen = true;
  UpdatePatienceBackground(currentHearts);
}

void PatienceAnimationView::Unfreeze() {
  isFrozen = false;
  UpdatePatienceBackground(currentHearts);
}

void PatienceAnimationView::SetVisuallyFull() {
  SetFill(1);
  // Changes the colours but not shownHearts or the mood, which still follow the real patience.
  UpdatePatienceBackground(maxHearts());
  needRefreshOnPatienceChanged = true;
}

void PatienceAnimationView::SetVip(bool vip) {
  isVip = vip;
  for (const auto& part : defaultLook) part->SetActive(!vip);
  for (const auto& part : vipLook) part->SetActive(vip);
}

void PatienceAnimationView::SetArrowPosition(float value) {
  emojiAnimator->SetFloat("ArrowPosition", value);
  // The arrow moves up to 32 either side of centre: 0.7 gives (0.7 - 0.5) * 64 = 12.8. The
  // animator gets the value unclamped.
  arrow->SetAnchoredPosition({(Clamp01(value) - 0.5f) * kArrowTravel, arrow->AnchoredPosition().y});
}

void PatienceAnimationView::SetHappinessState(bool active) { emojiAnimator->SetBool("Happiness_Enabled", active); }

void PatienceAnimationView::SetBounce(bool active) {
  emojiAnimator->SetTrigger(active ? "Bubble_Bounce" : "Bubble_Idle");
}

void PatienceAnimationView::SetComboMilestoneRestore() { emojiAnimator->SetTrigger("Combo_Milestone_Restore"); }
