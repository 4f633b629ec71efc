// Shows a customer's patience in the request bubble: as hearts, a colour, a draining fill and a face.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Animator;
class Image;

// Ordered from best to worst after None, which stands until the first report, so that whatever
// mood comes first counts as a change.
ENUM(MoodStateType, None, SuperHappy, Happy, Worried, Sad, Angry, Mad, Leaving);

struct PatienceColors {
  Color BackgroundColor() const { return backgroundColor; }
  Color ForegroundColor() const { return foregroundColor; }

  Color backgroundColor, foregroundColor;
  FIELDS(backgroundColor, foregroundColor)
};

class PatienceAnimationView : public Component {
 public:
  MoodStateType Mood() const { return currentMoodState; }
  // Depends on the look in use: a colour set before SetVip switches looks stays on the other image
  // and must be set again.
  Ref<Image> Outline() const { return isVip ? backgroundImageOutlineVip : backgroundImageOutline; }

  // The first report counts up from 0 hearts, whatever previousHearts says.
  void PatienceChanged(int hearts, int previousHearts, float maxPatience, float value);
  // Reports are ignored while the fill rises.
  void AnimateFill();
  // The animation is hidden again by OnEnabled or the next new face, so report the restored
  // patience before calling this.
  void RestorePatience();
  void SetFreeze();
  void Unfreeze();
  // Until patience next falls.
  void SetVisuallyFull();

  void SetVip(bool vip);
  void SetArrowPosition(float value);
  void SetHappinessState(bool active);
  void SetBounce(bool active);
  void SetComboMilestoneRestore();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  int maxHearts() const { return static_cast<int>(patienceHearts.size()); }
  void UpdateHeartState(int hearts, int previousHearts);
  void RestoreHearts();
  void TriggerHearts(std::string_view trigger, int first, int end);
  void UpdatePatienceBackground(int hearts);
  void TryUpdateMoodState(int hearts);
  void HideMoodRestore();
  void Paint(const PatienceColors& colors);
  void SetFill(float fill);

  // Filled from the front and emptied from the back; the size is the maximum count.
  std::vector<Ref<Animator>> patienceHearts;
  Ref<Animator> emojiAnimator, moodRestoreAnimator;
  std::vector<Ref<SceneObject>> defaultLook, vipLook;
  Ref<Image> backgroundImage, foregroundImage, backgroundImageOutline, backgroundImageOutlineVip, emojiIcon;
  Ref<SceneObject> arrow;
  std::vector<PatienceColors> patienceColors;  // For all hearts, some, and one or none.
  PatienceColors patienceColorFreeze;
  FIELDS(patienceHearts, emojiAnimator, moodRestoreAnimator, defaultLook, vipLook, backgroundImage, foregroundImage,
         backgroundImageOutline, backgroundImageOutlineVip, emojiIcon, arrow, patienceColors, patienceColorFreeze)

  MoodStateType currentMoodState = MoodStateType::None;
  int currentHearts = 0;  // That the colours stand for.
  // The count the hearts were last told, which differs from currentHearts after SetVisuallyFull on
  // a customer who is not full.
  int shownHearts = 0;
  // The fill of the last accepted report, and the level at which AnimateFill ends.
  float currentPercentage = 0;
  float prevPatienceValue = 0;
  float prevLowestPatienceValue = 1;  // Since the last animated refill.
  bool initialized = false;
  // Lets a lower value repaint the colours although the heart count is unchanged.
  bool needRefreshOnPatienceChanged = false;
  bool isVip = false;
  bool isFrozen = false;
  Tween tweenAnimateFill;
};
